#pragma once

#include "engine/core/bytes.h"
#include "player/models/base_player_model.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

namespace redoubt {

/// One class of save model, for code that handles them all alike.
struct ModelKind {
    std::string_view name;
    const std::type_info& type;
    std::unique_ptr<BasePlayerModel> (*create)();
    std::string (*toJson)(const BasePlayerModel& model, bool friendly);
    void (*populate)(std::string_view json, BasePlayerModel& model);
    /// Gives the model the state of its stored form (see `ReadOrWriteVersioned`), set into the observables and records
    /// that it already holds wherever they are still there, so that whoever follows them still does.
    void (*restore)(BasePlayerModel& model, ByteSpan stored);
};

/// The sixteen classes, in the order in which they are loaded, written and uploaded.
std::span<const ModelKind> ModelKinds();
const ModelKind& KindOf(const BasePlayerModel& model);

/// The model's cloud copy.
std::string ModelToJson(const BasePlayerModel& model);
/// Reads a cloud copy into a model, which need not be the player's own. Lists are replaced, dictionaries are merged,
/// and what the text does not name stays. Throws `DataError`.
void PopulateModel(std::string_view json, BasePlayerModel& model);

}  // namespace redoubt
