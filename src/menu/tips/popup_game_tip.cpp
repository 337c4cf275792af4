/*
 * Drives the tip book from one observable page index. Tabs and arrows go through TurnTo, which
 * drops an index outside the table, and a change runs ShowTip, which loads the page if needed,
 * shows it alone and then refreshes tab, arrows, counter and text. The index counts from 0, while
 * tip numbers and the counter count from 1.
 */
#include "menu/tips/popup_game_tip.h"

#include <algorithm>

#include "config/config_manager.h"
#include "config/tables/game_tip_config.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/assets/asset_manager.h"
#include "menu/tips/book_views.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

const GameTipConfig& Tips() {
    return ConfigManager::GetConfig<GameTipConfig>();
}

/// The live numbers in a tip's text.
TextParams ParametersOf(std::string_view tip) {
    const GeneralConfig& general = ConfigManager::GetConfig<GeneralConfig>();
    constexpr int topLevel = 3;
    if (tip == "general_tip_01") return {general.main_base_hp()};
    if (tip == "gold_buff_tip_01") {
        return {general.ad_buff_receive_gold(),
                general.GetAdBuffAdd(AdBuffType::buff_gold_kill_object, GameModeType::normal)};
    }
    if (tip == "laser_turret_tip_01") {
        return {general.GetCriticleChanceMachine(topLevel), general.GetCriticleDmgMachine(true)};
    }
    if (tip == "plasma_turret_tip_02") {
        return {general.GetCriticleChanceCannon(topLevel), general.GetCriticleDmgCannon(true)};
    }
    if (tip == "railgun_turret_tip_03") {
        return {general.GetCriticleChanceSniper(topLevel), general.GetCriticleDmgSniper(true)};
    }
    if (tip == "ability_tip_05") {
        return {general.GetCriticleChanceMine(1, true), general.GetCriticleDmgMineMin(true),
                general.GetCriticleDmgMineMax(true), general.GetCriticleChanceMineMaxLevel(true)};
    }
    if (tip == "ability_tip_08") {
        return {general.GetCriticleChanceSonicStrike(1, true), general.GetCriticleDmgSonicStrikeMin(true),
                general.GetCriticleDmgSonicStrikeMax(true), general.GetCriticleChanceSonicStrikeMaxLevel(true)};
    }
    if (tip == "random_mode_tip_01") {
        // The last value is one less than the configured wave, so a change from wave 11 is given
        // as 10, the last wave before it.
        return {general.random_mode_time_to_add_card_for_deck_list(),
                general.random_mode_time_to_add_card_increase_time(),
                general.random_mode_time_to_add_card_apply_for_each_wave_cycle(),
                general.random_mode_time_to_add_card_change_from_wave() - 1};
    }
    if (tip == "random_mode_tip_07") return {general.random_mode_max_number_for_use_add_dmg_card()};
    if (tip == "random_mode_tip_08") return TextParams(2, general.random_mode_max_card_spawn_in_deck_list());
    // This is the same first shop row that the AutomaticPurchase page draws, so text and picture
    // show one price.
    if (tip == "random_mode_tip_09") {
        return {ConfigManager::GetConfig<RandomModeShopConfig>().listConfigItems.at(0).purchasePrice};
    }
    // A tip with no live numbers ends here with an empty list, which SetDes passes on like the
    // others.
    return {};
}

}  // namespace

View PopupGameTip::Build() {
    // Keep the tabs in enum order when adding or moving one: Start and ShowTip both pick a button
    // by the numeric value of its category.
    const auto category = [this](const char* name, const char* key, const std::string& icon) {
        const View face = Column(Gap::None, Icon(icon, 80), Label(key, TextStyle::Small).TextSize(32)).Centered();
        return SelectableButton(face).BIND(categoryButtons).Then([name](Node& node) { node.name = name; }).Grow();
    };
    const View tabs =
        Column(Gap::Small, category("btnGeneral", "menu_tip_general", "shield"),
               category("btnAircraft", "menu_tip_aircraft", "airway"),
               category("btnTurret", "menu_tip_turret", "ui-sprite/tower-avatar/machine_gun_02"),
               category("btnAbility", "menu_tip_ability", "ability"), category("btnRandom", "menu_tip_random", "dice"));
    const View counter = Pill(Value({}, TextStyle::Small).BIND(txtNo)).MinSize(130, 52).Pin(Anchor::TopLeft, {22, -22});
    const View page = BookPage(View().BIND(parentTip), Label("").BIND(txtDes))
                          .Add(counter, PreviousPageButton().BIND(btnPrev), NextPageButton().BIND(btnNext));
    return Dialog("menu_tip_title", Row(Gap::Medium, tabs.Grow().AlignSelf(Align::Stretch), page), {.width = 1700});
}

void PopupGameTip::Start() {
    BasePopup::Start();
    for (const CategoryGameTipType type : enumValues<CategoryGameTipType>) {
        // The general tab goes straight to index 0, and the others ask the table for theirs. The
        // call to at throws if the enum has more values than there are tabs.
        Subscribe(categoryButtons.at(static_cast<std::size_t>(type))->onClick,
                  [this, type] { TurnTo(type == CategoryGameTipType::general ? 0 : Tips().GetTipIndex(type)); });
    }
    Subscribe(btnNext->onClick, [this] { TurnTo(indexRx.Get() + 1); });
    Subscribe(btnPrev->onClick, [this] { TurnTo(indexRx.Get() - 1); });
    // Subscribing also hands over the current index, which is how the first page appears without a
    // call of its own.
    Subscribe(indexRx, [this](int index) { ShowTip(index); });
}

void PopupGameTip::TurnTo(int index) {
    // An index out of range is ignored, not clamped: with 23 tips, 22 is the last one accepted and
    // 23 leaves the book where it is.
    if (0 <= index && index < Tips().GetMaxTip()) indexRx.Set(index);
}

void PopupGameTip::ShowTip(int index) {
    const int number = index + 1;
    const GameTipConfigItem& tip = Required(Tips().GetGameTip(number), "there is no tip {}", number);
    // Pages are kept by tip number, so turning back to one reuses its node instead of loading it
    // again.
    if (std::ranges::find(lLayoutTip, number, &ObjTip::noTip) == lLayoutTip.end()) {
        const Template page = LoadTip(tip.resource);
        // A failed load stores nothing, so a later turn to this number tries again. Until then the
        // page and controls on screen stay as they were.
        if (!page) return;
        lLayoutTip.push_back({number, Instantiate(page, *parentTip, tip.resource)});
    }
    for (const auto& [noTip, layoutTip] : lLayoutTip) layoutTip->SetActive(noTip == number);
    // The lit tab follows the type of the tip itself, so it also moves when the arrows cross into
    // another category.
    for (const auto& button : categoryButtons) {
        button->GetNode().Find("objSelect")->SetActive(button == categoryButtons[static_cast<std::size_t>(tip.type)]);
    }
    btnNext->SetActive(number < Tips().GetMaxTip());
    btnPrev->SetActive(index > 0);
    txtNo->SetText(CompositeFormat("{0}/{1}", number, Tips().GetMaxTip()));
    SetDes(tip);
}

void PopupGameTip::SetDes(const GameTipConfigItem& gameTipCfg) {
    txtDes->SetKeyAndParameters(gameTipCfg.tip_text, ParametersOf(gameTipCfg.index));
}

Template PopupGameTip::LoadTip(const std::string& resource) {
    // The exception stops here, so it can't escape through ShowTip into the index's subscription,
    // and the log names the resource that failed.
    try {
        return AssetManager::LoadTip(resource);
    } catch (const std::exception&) {
        Log::Error("Load tip fail {}", resource);
        return {};
    }
}

}  // namespace redoubt
