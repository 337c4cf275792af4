/*
 * Builds the parts of the tip pages whose numbers come from the configuration tables: two reward
 * offers, a damage bonus, posed tree nodes, details panels and a repeating ring effect. Build lays
 * out the widgets and binds the references, and where a presenter also has Awake, that fills the
 * bound widgets with pictures, texts and state. The level, lock and selection shown come from the
 * constructor, not from the player's progress.
 */
#include "menu/tips/tip_presenters.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "config/tables/row_tools.h"
#include "config/tables/skill_card_configs.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/ui_particles.h"
#include "framework/assets/asset_manager.h"
#include "menu/skill_cards/tab_info_skill_card_presenter.h"
#include "menu/upgrades/level_stars.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/upgrade_controller.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

// Side of the square that holds one node. With treeStep it gives the length of a connector: 240 -
// 156 = 84.
constexpr float nodeSize = 156;

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

int TopLevelOf(SkillCardIndex card) {
    return ConfigManager::GetConfig<SkillCardUpgradeConfig>().GetLevelMax(card);
}

// No click handler is attached here, so the button is only part of the illustration.
View Offer(const char* titleKey, const std::string& icon, const View& description) {
    return Panel(Column(Gap::Small, Label(titleKey, TextStyle::Heading), Stack(Rays(240), Icon(icon, 130)).Height(140),
                        Well(description).Padding(Gap::Small).Grow(),
                        ButtonRow(GlyphButton(Tone::violet, "ad", LocalizeHelper::FREE_TEXT))))
        .Size(500, 570);
}

// Puts a connector at the node's left. The 12 by 84 strip is turned by 90 degrees to lie flat, and
// its middle is half a step to the left, at -120. It thus runs from -162 to -78: from the right
// edge of a node one step away to the left edge of this one.
View WithLine(const View& node, bool hasLine, bool isOpen) {
    constexpr float lineWidth = 12;
    const View line = View()
                          .Background("ui/menu/connector", isOpen ? Color::White() : Color::Hex(0x666666))
                          .Size(lineWidth, treeStep - nodeSize)
                          .Pin(Anchor::Center, {-treeStep / 2, 0})
                          .Rotated(90);
    // The outer view is only as big as the node and the line sticks out of it, so the ends meet
    // only if the page sets its nodes treeStep apart.
    return View().Size(nodeSize).Add(line.Hidden(!hasLine), node);
}

}  // namespace

View GameTip12Presenter::Build() {
    const View gift =
        Column(Gap::Tiny,
               Label("uitext_ad_reward_receive_gold", TextStyle::Body, {General().ad_buff_receive_gold()}).TextSize(30),
               Label("uitext_gold_buff_tip_image_1", TextStyle::Note,
                     {General().ad_buff_receive_gold_limit_view_ad_per_stage()}));
    // The bonus is looked up by game mode, and the tip quotes that of the normal one.
    const View buff = Label("uitext_ad_buff_increase_gold_from_kill_object_add", TextStyle::Body,
                            {General().GetAdBuffAdd(AdBuffType::buff_gold_kill_object, GameModeType::normal)});
    return Row(Gap::Large, Offer("uitext_free_reward_title", "coin", gift.Pack(Justify::Center)),
               Offer("uitext_free_buff_title", "ui/hud/gold_buff", buff.TextSize(30)))
        .Centered();
}

View GameTip26Presenter::Build() {
    const auto& card =
        Required(ConfigManager::GetConfig<RandomModeItemConfig>().GetObj(ObjectIndex::card_increase_damage),
                 "the damage card has no row");
    // The same number of cards feeds both labels: the count out of the allowed maximum, and the
    // bonus which that many cards add up to.
    return Panel(Column(Gap::Tiny,
                        Label("uitext_random_mode_damage_cards", TextStyle::Body,
                              {amounntCardDmg, General().random_mode_max_number_for_use_add_dmg_card()}),
                        Label("uitext_random_mode_damage_bonus", TextStyle::Heading,
                              {card.GetStatPrecentBuffWithAmount(BuffType::increase_damage_add, amounntCardDmg)})))
        .Width(460);
}

// A stat follows another node and so gets a line; an object begins its row and has none.
View ItemUpgradeTipPresenter::Build() {
    return WithLine(BuildUpgradeNode(item.IsStat()), item.IsStat(), !pose.isLock);
}

void ItemUpgradeTipPresenter::Awake() {
    img->SetSprite(item.Picture());
    objSelect->SetActive(pose.isSelect);
    // The lock outranks the other fields: a locked node is not owned, whatever its level.
    // isPurchased lets a node at level 0 count as owned.
    const bool isOwned = !pose.isLock && (pose.isPurchased || pose.lv > 0);
    // Ownership is part of the test because the level alone is not enough: an item with a top
    // level of 0 would pass at level 0 before it was bought.
    const bool isFinished = isOwned && pose.lv >= item.MaxLevel();
    State state{.level = pose.isLock ? 0 : pose.lv,
                .lvMax = item.MaxLevel(),
                .isOpen = !pose.isLock,
                .isOwned = isOwned,
                .showsStars = !pose.isLock};
    // A node shows either the finished text or a cost, and a locked one gets neither. The cost is
    // that of the step up from the posed level, so at level 2 it is the price asked of a player
    // who has level 2.
    if (isFinished) {
        state.finishedKey = item.FinishedKey();
    } else if (!pose.isLock) {
        state.cost = UpgradeController::GetCost(item.type, item.index, item.stat, pose.lv);
    }
    Show(state);
}

View ItemSkillCardTipPresenter::Build() {
    const bool isFirst = ConfigManager::GetConfig<SkillCardConfig>().IsSkillCardFirstInGroup(skillCardIndex);
    return WithLine(BuildSkillCardNode(), !isFirst, !pose.isLock);
}

void ItemSkillCardTipPresenter::Awake() {
    img->SetSprite(AssetManager::LoadSkillCardIcon(EnumName(skillCardIndex)));
    objSelect->SetActive(pose.isSelect);
    // A locked card counts as level 0, which also makes isOwned false below.
    const int level = pose.isLock ? 0 : pose.lv, lvMax = TopLevelOf(skillCardIndex);
    // The lock is tested again for finishedKey, since level 0 would reach a top level of 0 even on
    // a locked card.
    Show({.level = level,
          .lvMax = lvMax,
          .isOpen = !pose.isLock,
          .isOwned = level > 0,
          .showsStars = !pose.isLock,
          .showsLevelZero = true,
          .tintsStars = true,
          .finishedKey = !pose.isLock && level >= lvMax ? "uitext_common_max_level" : nullptr});
}

View DesUpgradePresenter::Build() {
    const int cost = UpgradeController::GetCost(item.type, item.index, item.stat, levelCurrently);
    return BuildPanel({}, Label("menu_upgrade_price", TextStyle::Number, {cost}).TextSize(44));
}

void DesUpgradePresenter::Awake() {
    // Reads the stat's percentage at a given level. The text needs the current level and the one
    // after it, so the panel has to be posed below the top level.
    const auto percentAt = [this](int level) {
        return UpgradeController::GetUpgradeRow(item.index).GetStatUpgrade(level, item.stat).valuePrecent();
    };
    imgItem->SetSprite(item.Picture());
    txtName->SetKey(item.NameKey());
    // The key is fixed while item.stat picks the numbers, so the words fit only an item whose stat
    // is the fire rate.
    txtDes->SetKeyAndParameters("menu_upgrade_fire_rate",
                                {ProgressText(percentAt(levelCurrently), percentAt(levelCurrently + 1), "%")});
    txtBuy->SetKey("menu_upgrade_btn");
    // The button is shown as usable without asking what the player can afford.
    ShowOffer({.canBuy = true, .isOpen = true});
}

View DesSkillCardTipPresenter::Build() {
    // A card is paid for in stars and gold together, and PriceText turns a zero in either into a
    // dash.
    const auto [star, gold] = SkillCardController::GetCost(skillCardIndex, levelCurrently);
    return BuildPanel(
        Make<LevelStars>(44.f).BIND(stars),
        Row(Gap::Huge, Label("menu_skill_card_price_star", TextStyle::Number, {PriceText(star)}).TextSize(44),
            PriceTag("gold", Value(PriceText(gold)).TextSize(44), 44)));
}

void DesSkillCardTipPresenter::Awake() {
    imgItem->SetSprite(AssetManager::LoadSkillCardIcon(EnumName(skillCardIndex)));
    txtName->SetKey(LocalizeHelper::GetNameSkillCard(skillCardIndex));
    txtDes->SetKeyAndParameters(LocalizeHelper::GetDesSkillCard(skillCardIndex),
                                TabInfoSkillCardPresenter::GetDesParmeter(skillCardIndex, levelCurrently));
    // At level 7 the first two stars are red and the other three white.
    stars->SetTints(levelCurrently);
    // Set at every level, but ShowOffer reveals it only when isDone holds.
    txtPurchasedLocalize->SetKey("uitext_common_max_level");
    txtBuy->SetKey("menu_upgrade_btn");
    // At the top level isDone takes the buy button away, though isOpen stays true.
    ShowOffer({.canBuy = true, .isOpen = true, .isDone = levelCurrently >= TopLevelOf(skillCardIndex)});
}

View GameTipSonicTrikePresenter::Build() {
    // Three single rings start 0.2 seconds apart, and the duration of 0.45 leaves room for the
    // last one at 0.4. Each lives 0.9 seconds and grows from a tenth of its size to the whole,
    // from 48 to 480.
    const ParticleSettings rings{.sprite = Sprite("battle/fx/ring"),
                                 .duration = 0.45f,
                                 .bursts = {{0, 1}, {0.2f, 1}, {0.4f, 1}},
                                 .lifetime = 0.9f,
                                 .size = 480,
                                 .color = Theme::accent,
                                 .sizeOverLife = {{0, 0.1f}, {1, 1}}};
    return View().Size(0).With<UiParticles>(rings).BIND(waves);
}

// Wears the pause down each frame and does nothing until it has run out. The pause is restarted as
// the rings are played, so that they start once per pause and not on every frame.
void GameTipSonicTrikePresenter::Update() {
    pause.ReduceCooldown(Time::DeltaTime());
    if (pause.IsCooling()) return;
    pause.Restart();
    waves->particles.Play();
}

}  // namespace redoubt
