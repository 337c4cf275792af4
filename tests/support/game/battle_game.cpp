/*
 * Brings a started game into a battle and offers short cuts through it. BattleGame starts the game
 * in its base class and then calls EnterBattle, so a constructed object already stands in a
 * running battle. The other helpers act on the battle's shared managers and configuration tables,
 * and run frames through Until where the game needs time to respond.
 */
#include "support/game/battle_game.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/field/map_controller.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/raycast.h"
#include "engine/ui/rect_transform.h"
#include "player/controllers/stage_controller.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void EnterBattle(Driver& game, GameModeType mode, int stage) {
    // A battle that is already loaded can be left directly; without one, the game must first have
    // reached the menu.
    if (!GamePlayManager::instance) game.UntilScene(SceneName::menu);
    FinishAllTutorials();
    if (mode == GameModeType::normal) StageController::UnlockStage(stage);

    *GamePlayManager::stage = stage;
    // The mode serves as an index, so the scenes must stand in the order of the GameModeType
    // values; at() throws for a value beyond the three.
    Scenes::Load(
        std::array{SceneName::gameplay, SceneName::infinite, SceneName::random}.at(static_cast<std::size_t>(mode)));
    game.Step(2);
    game.UntilGone("cover");
}

Vec2 ScreenPointOfCell(Vec2i cell) {
    return Camera::Main()->WorldToScreen(MapController::instance->mapData->ArrToWorldPos(cell));
}

std::vector<std::string> OverlappingCards() {
    // Screen pixels: the rounding of a card's edge, and no more.
    constexpr float slack = 3;
    // Outside the random mode there is no deck, and the answer is an empty list.
    const auto battle = GamePlayModeRandomManager::Running();
    if (!battle) return {};
    std::vector<std::pair<const Node*, Rect>> seen;
    for (const ShownRect& shown : ShownRects()) {
        const Node& node = shown.rect->GetNode();
        // ShownRects covers more than cards, so a rectangle counts only if its node is that of a
        // card in the hand, compared by address.
        const bool isDealt = std::ranges::any_of(battle->itemCardRandomPresenters,
                                                 [&](const auto& card) { return &card->GetNode() == &node; });
        if (isDealt && shown.alpha > 0 && !shown.visible.IsEmpty()) seen.emplace_back(&node, shown.visible);
    }
    std::vector<std::string> overlapping;
    for (auto below = seen.begin(); below != seen.end(); ++below) {
        // Starting after below visits each pair once. The later entry is reported as lying on top,
        // which relies on ShownRects listing nodes in drawing order.
        for (auto above = below + 1; above != seen.end(); ++above) {
            // Both sides must exceed the slack: a shared strip of 40 by 3 pixels is ignored, one
            // of 40 by 4 is reported.
            const Vec2 shared = below->second.Intersection(above->second).Size();
            if (shared.x > slack && shared.y > slack)
                overlapping.push_back(fmt::format("{} over {}", above->first->name, below->first->name));
        }
    }
    return overlapping;
}

BattleGame::BattleGame(GameModeType mode, int stage, DriverOptions options, GameOptions game)
    : GameDriver(std::move(options), std::move(game)) {
    EnterBattle(*this, mode, stage);
}

// Writes into the loaded table itself, so later reads of that row see the new value, and nothing
// here puts the old one back.
void BattleGame::SetGeneral(std::string_view key, std::string value) {
    auto& rows = ConfigManager::GetConfig<GeneralConfig>().listConfigItems;
    const auto row = std::ranges::find(rows, key, &GeneralConfigItem::key);
    if (row == rows.end()) Fail("the general table has no key {}", key);
    row->val = std::move(value);
}

TowerObject& BattleGame::PlaceTurret(Vec2i cell, ObjectType type, int level) {
    const Vec2 pos = MapController::instance->mapData->ArrToWorldPos(cell);
    const auto placing =
        TowerManager::instance->SpawnTurret({.objectType = type, .pos = pos, .posArray = cell, .levelTurret = level});
    Until([&] { return placing.IsDone(); }, "the turret to stand");
    return *placing.Result();
}

void BattleGame::ClearWave() {
    // The number is taken before any kill, so that the start of the next wave also counts as the
    // end of this one.
    const int wave = Battle().GetWaveCurrent();
    const auto isOver = [wave] { return Battle().GetWaveCurrent() != wave || Battle().remainEnemy() <= 0; };
    Until(
        [&] {
            // Each check kills one enemy at most, with a blow one point above its health. The list
            // is read afresh each time, as enemies come and go between checks.
            const auto& enemies = EnemyManager::instance->enemyObjects;
            if (!enemies.empty()) enemies.front()->BeAttack(enemies.front()->Hp() + 1, false);
            return isOver();
        },
        "the wave to be cleared", 300);
}

void BattleGame::LoseBase() {
    Until([] { return Battle().isDoneSetWave; }, "the wave to begin");
    Battle().hpMainBase.Set(0);
}

}  // namespace redoubt
