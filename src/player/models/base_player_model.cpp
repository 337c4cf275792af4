/*
 * Links the models to the manager that holds them, for saving and for lookup by name, and turns a
 * stored version without a layout into an error.
 */
#include "player/models/base_player_model.h"

#include "player/saves/player_model_manager.h"

#include <fmt/format.h>

namespace redoubt {

namespace {

// Damage to a file's keys scrambles its version words, and those rarely come out this small.
constexpr int highestPlausibleVersion = 63;

}  // namespace

void BasePlayerModel::Save() {
    PlayerModelManager::instance->WriteModel(*this);
}

// With a current version of 6, a stored 7 counts as newer, while 0 and 64 count as damage.
InvalidModelVersion::InvalidModelVersion(std::string_view className, int version, int currentVersion)
    : std::runtime_error(fmt::format("model {} has invalid version={}", className, version)),
      isNewer(version > currentVersion && version <= highestPlausibleVersion) {}

void CheckModelVersion(std::string_view className, int version, int currentVersion) {
    if (version < 1 || version > currentVersion) throw InvalidModelVersion(className, version, currentVersion);
}

BasePlayerModel& GetPlayerModel(std::string_view name) {
    PlayerModelManager* manager = PlayerModelManager::instance.Get();
    // Code that runs before the manager exists gets an error naming the model it wanted, instead
    // of a null dereference.
    if (!manager) throw std::logic_error(fmt::format("{} was asked for while there is no PlayerModelManager", name));
    return manager->GetPlayerModel(name);
}

}  // namespace redoubt
