#pragma once

#include "engine/core/observable.h"

#include <boost/describe/class.hpp>
#include <stdexcept>
#include <string_view>

namespace redoubt {

class IFileStream;

/// One of the sixteen things that the game remembers about the player, each in a file of its own.
///
/// A model and its records describe their stored form once, in `ReadOrWrite`, for every version that was ever written:
/// append fields under a new version and never reorder. `BOOST_DESCRIBE_STRUCT` lists the fields of the cloud copy.
/// Records live in containers that never move them, so a caller may hold one until the model is read again.
class BasePlayerModel {
public:
    virtual ~BasePlayerModel() = default;

    virtual int ModelVersion() const = 0;
    virtual void ReadOrWrite(IFileStream& stream, int version) = 0;
    /// Sets a new player's state, when the model has no file.
    virtual void OnModelInitializing() {}
    /// Completes the model after it was read or initialised.
    virtual void OnModelLoaded() {}

    /// Writes the model's file now. Throws when that fails, and the old file stays whole.
    void Save();
};

/// A stored version that a model or record has no layout for.
class InvalidModelVersion : public std::runtime_error {
public:
    InvalidModelVersion(std::string_view className, int version, int currentVersion);

    /// Whether a later release of the game can have written it, rather than chance.
    bool IsNewer() const { return isNewer; }

private:
    bool isNewer;
};

/// Throws unless `version` is between 1 and `currentVersion`.
void CheckModelVersion(std::string_view className, int version, int currentVersion);

/// The held model of that class name; see `PlayerModelManager::GetPlayerModel`.
BasePlayerModel& GetPlayerModel(std::string_view name);

/// The player's model of a class: `GetPlayerModel<SettingModel>().language`.
template <class Model>
Model& GetPlayerModel() {
    return static_cast<Model&>(GetPlayerModel(Model::className));
}

}  // namespace redoubt
