/*
 * Runs 3000 random but repeatable actions in each game mode and then checks that the battle's
 * bookkeeping still agrees with itself. The actions mix card or ability selection with taps in a
 * small block of cells. Afterwards the test rebuilds the list of free ground from the map and the
 * turrets and compares it with the list that MapController kept up to date along the way.
 */
#include <gmock/gmock.h>

#include "battle/field/map_controller.h"
#include "battle/hud/random/item_card_random_presenter.h"
#include "battle/modes/random/game_play_mode_random_manager.h"
#include "battle/turrets/tower_manager.h"
#include "engine/core/enum_names.h"
#include "player/controllers/ability_controller.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

/// Keeps selecting abilities and cards, and tapping in one corner of the map where they and the popups get in each
/// other's way.
void PlayFrantically(BattleGame& game, Random& random) {
    GamePlayManager& battle = BattleGame::Battle();
    for (int action = 0; action < 3000; ++action) {
        // Hit points and currency are topped up before each action, so the run neither ends in a
        // defeat nor stalls for lack of money.
        battle.hpMainBase.Set(10);
        battle.SetCurrency(500);
        // A null hand sends the action to the abilities below; otherwise the hand is refilled when
        // empty, because Pick needs a card to choose from.
        if (CardHand* hand = GamePlayModeRandomManager::Running()) {
            if (hand->itemCardRandomPresenters.empty()) hand->SpawnCard(hand->RandomCard(action, false), false);
            const ItemCardRandomPresenter& card = *random.Pick(hand->itemCardRandomPresenters);
            const bool isMirror = card.objectIndex == ObjectIndex::card_mirror;
            // A mirror card is selected as the kind played before it, not as card_mirror.
            if (action % 4 == 0)
                hand->SetCardSelect(isMirror ? hand->objectSelectPrev.Get() : card.objectIndex, card.indexCard);
        } else if (action % 6 == 0) {
            const AbilityIndex ability = random.Pick(GetListAbilityCount());
            AbilityController::SetAbility(ability, 5);
            battle.SetAbilitySelect(ability);
        }
        game.TapAt(ScreenPointOfCell({random.Range(4, 9), random.Range(3, 7)}) +
                   Vec2{random.Range(-40.F, 40.F), random.Range(-40.F, 40.F)});
        game.Step(random.Range(0, 8));
    }
}

TEST(FranticPlayer, LeavesTheFreeGroundInStepWithTheMapAndNoCellWithTwoTurrets) {
    for (GameModeType mode : enumValues<GameModeType>) {
        SCOPED_TRACE(EnumName(mode));
        BattleGame game(mode, mode == GameModeType::normal ? 6 : 1);
        BattleGame::SetGeneral("random_mode_display_card_popup_after_clear_wave_number", "0");
        // The fixed seed makes a failing sequence repeatable.
        Random random(7);
        PlayFrantically(game, random);
        game.Wait(1);

        const MapData& map = *MapController::instance->mapData;
        std::vector<Vec2> free;
        for (Vec2i cell : map.Bounds().Cells()) {
            const auto turrets = TowerManager::instance->GetTurrets(cell);
            // Disabled turrets may still be listed on a cell, so the limit of one counts the
            // active ones. The free-ground check below is stricter: a listed turret, even a
            // disabled one, keeps the cell out.
            EXPECT_LE(std::ranges::count_if(turrets, [](const auto& turret) { return turret->IsActiveAndEnabled(); }),
                      1);
            if (map.FamilyAt(cell) == TileCode::GROUND && turrets.empty()) free.push_back(map.ArrToWorldPos(cell));
        }
        EXPECT_THAT(MapController::instance->posEmptyGround, testing::UnorderedElementsAreArray(free));
    }
}

}  // namespace
}  // namespace redoubt
