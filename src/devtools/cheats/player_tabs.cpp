/*
 * Fills the tabs that edit the player's progress, with rows whose actions call the static
 * controllers. `Build` binds the footer's widgets and `Start` adds the rows, reading present
 * values or top levels as it does so. The upgrade and skill-card tabs start their level fields at
 * the maximum, so pressing set all with the fields untouched raises those levels to the top.
 * Actions capture indices by value, since they run long after the loops that made them.
 */
#include "devtools/cheats/player_tabs.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/skill_card_configs.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "devtools/dev_views.h"
#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "online/ads/watch_ads_manager.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

constexpr std::array turretKinds{ObjectType::machine_gun_tower, ObjectType::cannon_tower, ObjectType::sniper_tower,
                                 ObjectType::time_warping_tower, ObjectType::radar_tower};

void CompleteStageTutorials() {
    TutorialController::SetDoneTutorial(GameModeType::normal);
    TutorialController::SetDoneTutorialGameplay();
}

void UnlockUpTo(int stage) {
    // Stages past the first imply that the tutorials are behind the player, so they are marked
    // done first; stage 1 leaves them as they are.
    if (stage > 1) CompleteStageTutorials();
    StageController::UnlockStage(stage, true);
}

void ShowDone(Button& button, bool isDone) {
    button.GetNode().Require<Image>().color = isDone ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White();
}

/// Calls `add(stat, topLevel)` for each stat of the object that can be upgraded.
void ForEachUpgrade(ObjectIndex index, auto add) {
    const ObjectsUpgradeConfigItem* row = ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index);
    // An object without an upgrade entry simply gets no rows, unlike in the critical tab, where
    // that is an error.
    if (!row) return;
    for (const auto& upgrade : row->GetListUpgrade(0)) add(upgrade.type, row->lvMax);
}

CheatValue<std::int64_t> Level(std::string name, int top, Color tint) {
    // Limit and default are the same and the minimum stays 1, so a `top` of 5 gives a field that
    // starts at 5 and accepts 1 to 5.
    return {.itemName = std::move(name), .limit = top, .defaultVal = top, .colorItem = tint};
}

}  // namespace

View CheatToolResourcePresenter::Build() {
    return RowsAbove(ButtonRow(DevButton(Tone::blue, "Skip tutorial").BIND(btnCompleteTutorial),
                               DevButton(Tone::blue, "Skip random tutorial").BIND(btnCompleteTutorialRandomMode)));
}

void CheatToolResourcePresenter::Start() {
    BindTutorialButtons();
    AddRow({.itemName = "Currency", .defaultVal = CurrencyController::GetCurrencyGold()},
           CurrencyController::SetCurrencyGold);
    AddRow({.itemName = "Unlock Stage",
            .limit = ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::normal),
            .defaultVal = StageController::GetStageMaxUnock(GameModeType::normal)},
           UnlockUpTo);
    AddRow({.itemName = "Ad Trigger Time", .defaultVal = WatchAdsManager::instance->GetDurationCooldown()},
           [](int seconds) { WatchAdsManager::instance->SetDurationCooldown(seconds); });
    for (AbilityIndex ability : GetListAbilityCount()) {
        // The row's minimum is 1, so an item with a stock of 0 starts with 1 in its field.
        const int stock = AbilityController::GetCount(ability)->Get();
        AddRow({.itemName = EnumName(ability), .defaultVal = stock},
               [ability](int count) { AbilityController::SetAbility(ability, count); });
    }
}

void CheatToolResourcePresenter::BindTutorialButtons() {
    auto& tutorials = GetPlayerModel<TutorialModel>();
    Subscribe(btnCompleteTutorial->onClick, [] { CompleteStageTutorials(); });
    // The tint follows the model's flag and not the click, so a change of the flag from elsewhere
    // repaints the button too.
    Subscribe(tutorials.isCompleteTutorial, [this](bool isDone) { ShowDone(*btnCompleteTutorial, isDone); });
    Subscribe(btnCompleteTutorialRandomMode->onClick,
              [] { TutorialController::SetDoneTutorial(GameModeType::random); });
    Subscribe(tutorials.isCompleteTutorialGameplayRandom,
              [this](bool isDone) { ShowDone(*btnCompleteTutorialRandomMode, isDone); });
}

View CheatToolUpgradeSystemPresenter::Build() {
    return RowsAbove(ButtonRow(SetAllButton()));
}

void CheatToolUpgradeSystemPresenter::Start() {
    int objects = 0;
    // Alternates per object, not per row: 0 is blue, 1 green, 2 blue. The count runs on from the
    // turrets into the abilities. It refers to a local, so it must not be kept in a row's action.
    const auto nextTint = [&objects] { return objects++ % 2 == 0 ? blue : green; };

    for (ObjectType kind : turretKinds) {
        for (ObjectIndex turret : ConfigManager::GetConfig<TurretConfig>().GetAllObjectIndex(kind)) {
            const Color tint = nextTint();
            // The lock is stored under `UpgradeType::none`, as 1 for unlocked and 0 for locked.
            AddRow({.itemName = EnumName(turret), .limit = 1, .minVal = 0, .colorItem = tint, .isToggle = true},
                   [turret](int isUnlocked) { TowerController::SetTower(turret, UpgradeType::none, isUnlocked); });
            ForEachUpgrade(turret, [&](UpgradeType stat, int top) {
                AddRow(Level(EnumName(stat), top, tint),
                       [turret, stat](int level) { TowerController::SetTower(turret, stat, level); });
            });
        }
    }
    for (ObjectIndex ability :
         ConfigManager::GetConfig<AbilityConfig>().GetAllObjectIndex(ObjectType::support_ability)) {
        const Color tint = nextTint();
        ForEachUpgrade(ability, [&](UpgradeType stat, int top) {
            // The ability's name is part of the caption, as these rows have no switch above them
            // to name it.
            AddRow(Level(fmt::format("{}({})", EnumName(stat), EnumName(ability)), top, tint),
                   [ability, stat](int level) { AbilityController::SetAbilityCooldown(ability, stat, level); });
        });
    }
}

View CheatToolSkillCardSystemPresenter::Build() {
    return RowsAbove(ButtonRow(SetAllButton()));
}

void CheatToolSkillCardSystemPresenter::Start() {
    int cards = 0;
    for (const SkillCardConfigItem* row : ConfigManager::GetConfig<SkillCardConfig>().GetAllSkillCard()) {
        const SkillCardIndex card = row->index;
        const int top = ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetLevelMax(card);
        AddRow(Level(EnumName(card), top, cards++ % 2 == 0 ? blue : green),
               [card](int level) { SkillCardController::SetSkillCardLevel(card, level); });
    }
}

View CheatToolTimePresenter::Build() {
    return RowsAbove(Row(Gap::Large, Value().AlignText(Align::Start).Grow().BIND(txtTimeCurrently), SetAllButton()));
}

void CheatToolTimePresenter::Start() {
    const auto adding = [this](std::int64_t minutesEach) {
        // A row can return more than its limit: "3,600.5" in the Day row reads as 36005. The
        // product therefore goes through `WrappingMultiply`, because signed overflow in a plain
        // one is undefined.
        return [this, minutesEach](std::int64_t count) {
            TimeMenuController::AddTime(WrappingMultiply(count, minutesEach));
            SetTxtTimeCurrenly();
        };
    };
    AddWideRow({.itemName = "Minute"}, adding(1));
    // Within the limits the minutes stay inside 32 bits: 10,000,000 hours are 600,000,000 minutes
    // and 3600 days are 5,184,000.
    AddWideRow({.itemName = "Hour", .limit = 10'000'000}, adding(60));
    AddWideRow({.itemName = "Day", .limit = 3600}, adding(24 * 60));
    SetTxtTimeCurrenly();
}

// Shows the clock at the moment of the call; the text stands still until time is added again.
void CheatToolTimePresenter::SetTxtTimeCurrenly() {
    txtTimeCurrently->SetText("Time Currently: " + TimeMenuController::UtcNow().ToString());
}

}  // namespace redoubt
