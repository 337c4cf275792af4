#pragma once

// Slow to compile, like json.h: include it in source files only.

#include <string>

#include "framework/json/json.h"
#include "framework/utils/files.h"

namespace redoubt {

/// Reads the packaged copy of content/settings/<name>.json. Throws when it is missing or does not suit the type.
template <class Settings>
Settings ReadSettings(const std::string& name) {
    return StaticUtils::CastJsonValue<Settings>(
        ParseJson(StaticUtils::GetStreamingFileText("settings/" + name + ".json")));
}

}  // namespace redoubt
