#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "config/config_manager.h"
#include "engine/core/log.h"
#include "framework/popup/popup_manager.h"
#include "support/game/battle_game.h"
#include "support/game/editor_driving.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

inline const GameOptions withDevTools{.developer = true};

/// Types a value into a cheat row and sets it.
inline void SetRow(Driver& game, const std::string& row, std::string text) {
    EnterText(game, row + "/inputField", std::move(text));
    game.Tap(row + "/btnSet");
}

/// From the menu or a battle, whose settings buttons have one name.
inline void OpenCheats(Driver& game, std::string_view tab = {}) {
    game.Tap("btnSetting");
    game.Tap("btnCheatTool");
    if (!tab.empty()) game.Tap(tab);
}

inline void SettleInMenu(Driver& game) {
    game.UntilScene(SceneName::menu);
    game.Wait(1);
}

/// The lines logged from now until the game ends.
inline std::shared_ptr<std::vector<std::string>> RecordLog() {
    auto lines = std::make_shared<std::vector<std::string>>();
    Log::Listen([lines](Log::Level, std::string_view line) { lines->emplace_back(line); });
    return lines;
}

template <class Table>
auto& RowsOf() {
    return ConfigManager::GetConfig<Table>().listConfigItems;
}

}  // namespace redoubt
