#pragma once

#include <functional>

#include "engine/core/global.h"

namespace redoubt {

/// app/scene_list.cpp says what builds each.
namespace SceneName {
inline constexpr const char* entry = "1-entry";
inline constexpr const char* loading = "2-loading";
inline constexpr const char* menu = "3-menu";
inline constexpr const char* gameplay = "4-gameplay";
inline constexpr const char* infinite = "5-mode-infinity";
inline constexpr const char* random = "6-mode-random";
inline constexpr const char* editor = "editor";
inline constexpr const char* preview = "preview";
}  // namespace SceneName

/// The tab that the menu opens on next. The endless modes leave theirs here as a run ends.
inline Global<int> menuIndexTab{0};

/// Leaves a battle: pauses the tutorial, fades, calls back while the battle still stands, and loads the menu.
void LoadSceneMenuFromGameplay(std::function<void()> onCallBack = {});

}  // namespace redoubt
