#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/modes/game_play_manager.h"
#include "config/enums/objects.h"
#include "support/game/game_driver.h"

namespace redoubt {

class TowerObject;

/// Takes a started game straight into a battle, past the menu, as a player who has finished the tutorials.
void EnterBattle(Driver& game, GameModeType mode, int stage);
/// The screen point in the middle of a cell (column, row) of the running battle.
Vec2 ScreenPointOfCell(Vec2i cell);
/// The cards of the random mode's deck that a player sees lying over one another by more than a few pixels, as
/// "card3 over card4".
std::vector<std::string> OverlappingCards();

/// The real game in a battle, with short cuts to the situations that tests are about.
class BattleGame : public GameDriver {
public:
    explicit BattleGame(GameModeType mode = GameModeType::normal, int stage = 1, DriverOptions options = {},
                        GameOptions game = {});

    static GamePlayManager& Battle() { return *GamePlayManager::instance; }
    /// Replaces a value of the general table.
    static void SetGeneral(std::string_view key, std::string value);

    using GameDriver::TapCell;
    void TapCell(Vec2i cell) { TapCell(cell.x, cell.y); }
    /// Free of charge.
    TowerObject& PlaceTurret(Vec2i cell, ObjectType type = ObjectType::machine_gun_tower, int level = 1);
    /// Kills each enemy as it comes, until the wave is over.
    void ClearWave();
    /// Lets the base fall, once the wave has begun.
    void LoseBase();
};

}  // namespace redoubt
