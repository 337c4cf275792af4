#include "online/standins/stand_in_config.h"

#include "engine/core/global.h"
#include "framework/json/settings.h"

namespace redoubt {
namespace {

Global<std::optional<StandInConfig>> config;

}  // namespace

StandInConfig& StandInConfig::instance() {
    if (!*config) *config = ReadSettings<StandInConfig>("StandInConfig");
    return **config;
}

}  // namespace redoubt
