/*
 * Composes the pictures of the tip book, each a small stage or a blueprint put together from
 * shared props. RegisterTipPages files the composing functions under the paths by which pages are
 * loaded, and helpers such as Scene, Workshop and Battery hold the layouts that several pages
 * share. Base health, deal time and shop price are read from the config tables, so those numbers
 * follow the balance, while routes, poses and sample levels are set by hand. Places are in cells
 * of the Plan: x is the column and y the row, both from 0, with y growing downwards.
 */
#include "menu/tips/tip_pages.h"

#include "battle/hud/hud_look.h"
#include "battle/tile_popups/option_panel.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/random_mode_item_configs.h"
#include "framework/assets/asset_manager.h"
#include "menu/tips/diorama.h"
#include "menu/tips/tip_presenters.h"

namespace redoubt {
namespace {

using namespace Diorama;
using enum ObjectIndex;
using enum MapTileTheme;

// A plan is five rows of ten cells, with # for road. In bentRoad the road runs along row 1 to
// column 4, down that column, and out along row 3. In roadToBase it stops at column 7, since the
// base stands at 8. Props are placed by hand to fit these cells, so a change here means moving
// them too.
constexpr Plan straightRoad{"a...c....a", "..........", "##########", "..........", "b.a.....aa"};
constexpr Plan highRoad{"a.c....a.b", "##########", "..........", "c........a", "a........b"};
constexpr Plan bentRoad{"a.b.....ca", "#####.....", "....#.....", "....######", "ca......ab"};
constexpr Plan roadToBase{"aa..b.....", "..........", "########..", "..........", "c.a..a...."};

const GeneralConfig& General() {
    return ConfigManager::GetConfig<GeneralConfig>();
}

template <class... Things>
View Scene(MapTileTheme theme, const Plan& plan, const Things&... things) {
    // The ground goes in first so that it lies under the things, which are then layered in the
    // order they are passed.
    return View().Add(Ground(theme, plan), things...);
}

View Base(Vec2 place) {
    return View().Add(Prop(place, "tile/settlement/townhall_open"), Prop(place, "battle/mark/base_light_3"));
}

View Critical(Vec2 place) {
    return Pulsing(At(place, Tag("menu_tip_critical", Tone::red)).Rotated(8), 1.2f);
}

View Arrow(Vec2 place, const std::string& direction = "right") {
    return Pulsing(At(place, Glyph("arrow_" + direction, 80).Tint(Theme::gold)), 1.15f);
}

View HandCard(Vec2 place, ObjectIndex kind, bool isFromBox = false) {
    return At(place, Make<ItemCardTipPresenter>(kind, isFromBox));
}

/// Across the foot of the stage.
View Conveyor(const std::vector<ObjectIndex>& cards, bool isFromBox = false) {
    const auto card = [=](ObjectIndex kind) { return Make<ItemCardTipPresenter>(kind, isFromBox); };
    // The band comes first in the track so that it lies behind the dispenser and the cards.
    const View band = View().With<Image>(Sprite("ui/picture/conveyor"), ImageMode::Tiled).Fill().Then([](Node& node) {
        node.Require<Image>().pixelScale = 1.75f;
    });
    const View dial = Icon("ui/picture/deal_dial", 112)
                          .Add(Picture("ui/picture/deal_ring"),
                               Value(std::to_string(General().GetTimeSpawnCard(1)), TextStyle::Title));
    const View dispenser = Picture("ui/picture/dispenser").Size(140, 232).Add(dial.Pin(Anchor::Center, {-3, 0}));
    // The spacer takes up the free width, so the cards gather at the far end from the dispenser
    // however many there are.
    const View track = Row(10, band, dispenser, Spacer(), Each(cards, card)).Padding({0, 0, 10, 0}).Size(1160, 232);
    return Panel(track).Padding({16, 16, 16, 20}).Pin(Anchor::Bottom);
}

View Workshop(const Views& tree, const View& details) {
    // The panel is laid out 770 high and then scaled by 0.8, so it covers 616 on the blueprint and
    // keeps its own proportions.
    return Blueprint(View().Add(tree, Scaled(At({7.62f, 2}, details.Height(770)), 0.8f)));
}

/// The middle of a node of a page's tree.
Vec2 TreePlace(int column, int row) {
    // Dividing treeStep by cellSize turns the step between columns into cells, while the step
    // between rows is already in cells: row 0 lies at 1.15 and row 1 at 3.05.
    return {0.55f + static_cast<float>(column) * treeStep / cellSize, 1.15f + static_cast<float>(row) * 1.9f};
}

View BaseHealth() {
    // The three enemies share one route and differ in their last argument, 0.8, 0.47 and 0.14.
    // These lie a third apart, which keeps them spread along the road instead of on top of each
    // other. They start at -1, off the left edge, and stop at 7.4, just short of the base.
    return Scene(settlement, roadToBase, Marching(jeep, {-1, 2}, {7.4f, 2}, 7, 0.8f),
                 Marching(tank_02, {-1, 2}, {7.4f, 2}, 7, 0.47f), Marching(soldier_02, {-1, 2}, {7.4f, 2}, 7, 0.14f),
                 Base({8, 2}), Turret({3, 1}, machine_gun_01, -120), Turret({4, 3}, cannon_01, 140),
                 Callout({8, 0.1f}, "shield", Value(std::to_string(General().main_base_hp()), TextStyle::Title)),
                 Pulsing(At({6.2f, 1.2f}, Value("-1", TextStyle::Display).Tint(Theme::bad))));
}

View ClearingObstacles() {
    // Both guns, the target mark and the hand are aimed at about {5, 2}, the cell where row 2 of
    // the plan has its c. If one moves, the others must follow.
    return Scene(settlement, {"a.c....a.b", "..........", ".....c...a", "..........", "##########"},
                 Firing({2, 1}, machine_gun_02, {5, 2}), Firing({2, 3}, cannon_01, {5, 2}),
                 Pulsing(Prop({5, 2}, "battle/mark/target", 1.2f), 1), Hand({5.2f, 2.2f}), Arrow({6.4f, 2}),
                 Prop({7.6f, 2}, "tile/settlement/ground_hole"), Marked({7.6f, 2}),
                 Callout({7.6f, 1.1f}, "coin", Value("+20")));
}

View StarRating() {
    const auto rating = [](int stars, const std::string& health) {
        const View earned = Stars(3, 84).Then([stars](Node& node) { node.Require<StarRow>().SetStars(stars); });
        return Card(Row(Gap::Small, Icon("shield", 72), Value(health, TextStyle::Title), Spacer(), earned)).Height(130);
    };
    const int whole = General().main_base_hp();
    // Just the upper bounds come from the config: with a base health of 20 the rows read 20, 5-19
    // and 1-4. The bounds 5 and 4 are written here by hand.
    const View table = Panel(Column(Gap::Small, rating(3, std::to_string(whole)),
                                    rating(2, fmt::format("5-{}", whole - 1)), rating(1, "1-4")));
    return Scene(settlement, roadToBase, Base({8, 2}), At({3.2f, 2}, table.Width(620)));
}

View CoinOffers() {
    return Scene(settlement, straightRoad, Make<GameTip12Presenter>());
}

View Upgrades() {
    // The poses are samples, not the player's own progress. The node marked isSelect, cannon_02
    // fire rate at level 3, is the one passed again to the details panel below, so the two must be
    // changed together.
    const auto node = [](int column, int row, ObjectIndex turret, UpgradeType stat, PosedNode pose) {
        const UpgradeItem item{ObjectType::cannon_tower, turret, stat};
        return At(TreePlace(column, row), Make<ItemUpgradeTipPresenter>(item, pose));
    };
    return Workshop(
        {node(0, 0, cannon_02, UpgradeType::none, {.isPurchased = true}),
         node(1, 0, cannon_02, UpgradeType::damage, {.lv = 7}),
         node(2, 0, cannon_02, UpgradeType::fire_rate, {.lv = 3, .isSelect = true}),
         node(0, 1, cannon_03, UpgradeType::none, {}), node(1, 1, cannon_03, UpgradeType::damage, {.isLock = true}),
         node(2, 1, cannon_03, UpgradeType::fire_rate, {.isLock = true})},
        Make<DesUpgradePresenter>(UpgradeItem{ObjectType::cannon_tower, cannon_02, UpgradeType::fire_rate}, 3));
}

View SkillCards() {
    const auto node = [](int column, int row, SkillCardIndex card, PosedNode pose) {
        return At(TreePlace(column, row), Make<ItemSkillCardTipPresenter>(card, pose));
    };
    // As in Upgrades, the selected card and its level, here 2, are repeated for the details panel
    // and have to agree with it.
    return Workshop({node(0, 0, SkillCardIndex::machine_gun_increase_attack, {.lv = 2, .isSelect = true}),
                     node(1, 0, SkillCardIndex::machine_gun_increase_cost_sell_in_combat, {.lv = 1}),
                     node(2, 0, SkillCardIndex::machine_gun_increase_attack_range, {}),
                     node(0, 1, SkillCardIndex::cannon_increase_attack, {}),
                     node(1, 1, SkillCardIndex::cannon_increase_cost_sell_in_combat, {.isLock = true}),
                     node(2, 1, SkillCardIndex::cannon_increase_attack_range, {.isLock = true})},
                    Make<DesSkillCardTipPresenter>(SkillCardIndex::machine_gun_increase_attack, 2));
}

View Airways() {
    // The line runs from column -1 to column 10, one cell past the stage on both sides, so the
    // aircraft come and go out of sight. The airway and both fighters use the same two points,
    // which keeps the fighters on the drawn line.
    constexpr Vec2 from{-1, 4.2f}, to{10, 0.4f};
    return Scene(crash_site, bentRoad, Airway(from, to, false), Enemy({2, 1}, tank_01), Enemy({6.4f, 3}, truck),
                 Turret({3, 2}, cannon_02, 135), Turret({6, 0}, machine_gun_03, -80),
                 Marching(fighter_aircraft_01, from, to, 5, 0.3f), Marching(fighter_aircraft_02, from, to, 5, 0.65f));
}

View AirTargeting() {
    const View wheel =
        OptionWheel({Option("ui-sprite/ability-icon/sonic_strike"), Option("ui-sprite/ability-icon/tetempest"),
                     Option("ui-sprite/ability-icon/balloon")});
    // The wheel and the hand share {6, 2}, a place on the airway itself, so the picture reads as a
    // tap on the route.
    return Scene(crash_site, {"a.b.....ca", "..........", "..........", "..........", "##########"},
                 Airway({-1, 2}, {10, 2}, true), Enemy({2.6f, 2}, fighter_aircraft_03), At({6, 2}, wheel), Hand({6, 2}),
                 At({0.5f, 3.1f}, Stack(Highlight(), IconButton("plane", Tone::amber, 120))));
}

View Carriers() {
    // The order matters here: the landing, then the soldiers, then the overlay at the landing's
    // own place, so that the soldiers walk out between the two layers. Their last arguments, 0.3
    // and 0.8, put them half a round apart.
    return Scene(crash_site, {"a.b......a", "..........", "..........", ".....#....", "ca...#####"},
                 Prop({5.5f, 1.5f}, "tile/crash_site/landing"), Marching(soldier_01, {5, 2}, {5, 4}, 3, 0.3f),
                 Marching(soldier_01, {5, 2}, {5, 4}, 3, 0.8f), Prop({5.5f, 1.5f}, "tile/crash_site/landing_overlay"),
                 Enemy({7, 4}, jeep), Airway({-1, 1.4f}, {4.6f, 1.4f}, false), Enemy({5.6f, 1.3f}, carrier_aircraft_04),
                 Enemy({2, 1.4f}, carrier_aircraft_06), Firing({1, 3}, machine_gun_03, {2, 1.4f}),
                 Firing({3, 3}, machine_gun_02, {2.2f, 1.5f}));
}

/// The three levels of a gun, each firing at one of the enemies on the road above them.
View Battery(MapTileTheme theme, std::array<ObjectIndex, 3> levels, std::array<ObjectIndex, 3> enemies) {
    // Levels 0, 1 and 2 stand at columns 2, 4.5 and 7.
    const auto column = [](int level) { return 2 + 2.5f * static_cast<float>(level); };
    const auto pair = [&](int level) {
        // The target lies 0.6 to the right of its gun, at 2.6, 5.1 and 7.6, in row 1. That is the
        // road row of highRoad, so a different plan would need a different y.
        const Vec2 target{column(level) + 0.6f, 1};
        // Levels count from 0 in the arrays but from 1 on the tag.
        const View tag = Tag(Label("uitext_random_mode_card_level", TextStyle::Small, {level + 1}), Tone::blue);
        return View().Add(Enemy(target, enemies[level]), Firing({column(level), 3}, levels[level], target),
                          At({column(level), 3.8f}, tag));
    };
    return Scene(theme, highRoad, Repeat(3, pair), Critical({8.2f, 0.45f}));
}

View MachineGuns() {
    return Battery(settlement, {machine_gun_01, machine_gun_02, machine_gun_03}, {soldier_01, soldier_02, jeep});
}

View Cannons() {
    return Battery(crash_site, {cannon_01, cannon_02, cannon_03}, {tank_01, tank_03, tank_05});
}

View Snipers() {
    // The shot runs along row 2 from column 8 to the truck at 0.6. The explosions sit on the jeep
    // at 3.3 and the tank at 2, which lie between, to show that one shot hits more than its
    // target. They come after the enemies so as to lie over them.
    return Scene(arctic_outpost, {"a.b....c.a", "..........", "#######...", "......#...", "ca....#.ab"},
                 Enemy({0.6f, 2}, truck), Enemy({2, 2}, tank_02), Enemy({3.3f, 2}, jeep), Enemy({4.4f, 2}, soldier_02),
                 Firing({8, 2}, sniper_03, {0.6f, 2}), Explosion({3.3f, 2}, 0.9f), Explosion({2, 2}, 0.9f),
                 Critical({2.6f, 1.2f}));
}

View TimeWarpers() {
    // The enemy and its slowing effect share one place, so they are added as a pair and can't
    // drift apart.
    const auto slowed = [](Vec2 place, ObjectIndex enemy, float heading) {
        return View().Add(Enemy(place, enemy, heading), Spinning(Prop(place, "battle/fx/slow", 1.3f), 3));
    };
    // The slowed enemies have to be inside the ring of 1.9 round {5, 2}: they are about 1.64 and 1
    // away. The jeep is about 4.1 away, so it is a plain Enemy without the effect.
    return Scene(arctic_outpost, bentRoad, Range({5, 2}, 1.9f, Color::Hex(0xb070ff)), Turret({5, 2}, time_warping_03),
                 Enemy({1, 1}, jeep), slowed({3.7f, 1}, tank_02, 0), slowed({5, 3}, tank_03, 0),
                 Firing({2, 3}, cannon_02, {3.7f, 1}), Firing({7, 1}, machine_gun_03, {5, 3}));
}

View Radars() {
    constexpr Vec2 gun{4, 3};
    // Both guns stand one cell from the radar, inside its ring of 1.5, and so each has a
    // range_buff mark 0.35 to the right of and below its place. The gold ring of 2.9 belongs to
    // the gun at {4, 3} and just takes in the enemy, about 2.76 away.
    return Scene(settlement, highRoad, Range({5, 3}, 1.5f, Theme::accent), Range(gun, 2.9f, Theme::gold),
                 Turret({5, 3}, radar_03), Enemy({2.1f, 1}, tank_02), Firing(gun, machine_gun_02, {2.1f, 1}),
                 Turret({6, 3}, cannon_02, 120), Pulsing(Prop({4.35f, 3.35f}, "battle/mark/range_buff")),
                 Pulsing(Prop({6.35f, 3.35f}, "battle/mark/range_buff")));
}

View Teleport() {
    // The march ends on the teleport's own cell, {7, 2}, so its fresh start at {0, 2} looks like
    // the jump. The arrows above point left, against the march, to show the way back.
    return Scene(settlement, straightRoad, Ability({7, 2}, teleport), Marching(tank_03, {0, 2}, {7, 2}, 4, 0.6f),
                 Prop({0, 2}, "battle/mark/spawn_arrow").Rotated(-90), Arrow({5.5f, 1.1f}, "left"),
                 Arrow({3.5f, 1.1f}, "left"), Arrow({1.5f, 1.1f}, "left"), Hand({7.2f, 2.25f}),
                 Turret({3, 3}, machine_gun_02, 60));
}

View Bag() {
    // One name gives both the icon and the label: hero is looked up as an ability icon and as
    // uitext_random_mode_hero_card, so a new tool needs both.
    const auto tool = [](const std::string& name) {
        return Column(Gap::Tiny, ItemSlot(Picture(std::string(AssetManager::LoadAbilityIcon(name).Key())), {}, 140),
                      Label("uitext_random_mode_" + name + "_card", TextStyle::Small))
            .AlignItems(Align::Center)
            .Width(190);
    };
    const View tools =
        Row(Gap::Small, Icon("bag", 150), tool("hammer"), tool("move_turret"), tool("change_turret"), tool("hero"));
    return Scene(settlement, {"a........a", "..c.......", "..........", "..........", "b........a"},
                 At({2.35f, 0.6f}, Icon("ui-sprite/ability-icon/hammer", 110)), Turret({4, 1}, cannon_02),
                 Arrow({5, 1}), Marked({6, 1}), Spinning(Prop({7.7f, 1}, "battle/fx/hero_aura"), 6),
                 Turret({7.7f, 1}, sniper_02, 30), At({4.5f, 3.25f}, Panel(tools)));
}

View Mines() {
    // The scorch comes before the tank and the explosion after it, so one lies under the tank and
    // the other over it.
    return Scene(crash_site, straightRoad, Prop({4, 2}, "battle/fx/scorch", 1.4f), Enemy({1.6f, 2}, truck),
                 Enemy({3.6f, 2}, tank_03), Explosion({4.1f, 2}, 2.4f), Ability({6, 2}, mine), Ability({8, 2}, mine),
                 Critical({4.9f, 1}));
}

View SonicStrikes() {
    return Scene(arctic_outpost, {"a.b....c.a", "..........", "..........", "..........", "##########"},
                 Airway({-1, 2}, {10, 2}, true), Ability({5, 2}, sonic_strike), Enemy({4, 2}, fighter_aircraft_04),
                 Enemy({2, 2}, fighter_aircraft_02), At({5, 2}, Make<GameTipSonicTrikePresenter>(1.5f)),
                 Critical({5.9f, 1}));
}

View Dealing() {
    // The conveyor takes up the foot of the stage, so the road, the turret and the traffic keep to
    // rows 0 and 1.
    return Scene(settlement, highRoad, Marching(jeep, {-1, 1}, {10, 1}, 8, 0.3f),
                 Marching(tank_01, {-1, 1}, {10, 1}, 8, 0.6f), Turret({5, 0}, cannon_01, -130),
                 Conveyor({hammer, card_upgrade_turret, cannon_01, machine_gun_01}), Arrow({0.5f, 2}, "down"));
}

View WearingOut() {
    // The bar is built without a value, so its share, from 0 for empty to 1 for full, is set on
    // the Slider once the node exists.
    const auto life = [](Vec2 place, float share, Color color) {
        return At(place, ProgressBar(color, 26).Width(120)).Then([share](Node& node) {
            node.Require<Slider>().SetValue(share);
        });
    };
    // A cure is a card, an arrow and the resulting turret in one line, with the turret 2.1 to the
    // right of the card. The cures at 1.2 and 5.6 therefore end at 3.3 and 7.7, where the full bar
    // and the tab_infinite icon are placed by hand, so move them along with the cure.
    const auto cure = [&](float column, ObjectIndex card, ObjectIndex turret) {
        return View().Add(HandCard({column, 2.9f}, card), Arrow({column + 1.1f, 2.9f}),
                          Turret({column + 2.1f, 2.9f}, turret));
    };
    return Scene(settlement, {"a.c....a.b", "..........", "..........", "..........", "a........b"},
                 Turret({4.5f, 0.9f}, machine_gun_02), life({4.5f, 0.2f}, 0.2f, Theme::bad),
                 cure(1.2f, card_recover_life_time, machine_gun_02), life({3.3f, 2.2f}, 1, Theme::good),
                 cure(5.6f, card_upgrade_turret, machine_gun_03), At({7.7f, 2.1f}, Icon("tab_infinite", 76)));
}

View DamageCards() {
    // The same count goes to Repeat and to GameTip26Presenter, so the presenter is given the
    // number of cards that are drawn.
    constexpr int cards = 3;
    const auto card = [](int index) {
        const auto step = static_cast<float>(index);
        // Cards 0, 1 and 2 stand at 1.2, 2 and 2.8 and are turned by 10, 0 and -10. The fan is
        // even for three cards; another count needs other angles.
        return HandCard({1.2f + 0.8f * step, 3}, card_increase_damage).Rotated(10 - 10 * step);
    };
    return Scene(crash_site, highRoad, Repeat(cards, card), Arrow({4, 3}), Enemy({6, 1}, tank_04),
                 Firing({5, 3}, cannon_03, {6, 1}), At({7.5f, 3}, Make<GameTip26Presenter>(cards)));
}

View RandomBox() {
    // The rays are listed before the box so that they shine from behind it, and the true at the
    // end is handed to each card on the conveyor as isFromBox.
    return Scene(
        settlement, highRoad, At({4.5f, 1}, Rays(560)), Pulsing(Prop({4.5f, 1}, "ui/picture/random_box_open")),
        Conveyor({hero, card_increase_damage, sniper_01, card_upgrade_turret, cannon_01, card_upgrade_turret}, true));
}

View AutomaticPurchase() {
    // The price is that of the first row in the shop table, and at throws if the table has no
    // rows.
    const int price = ConfigManager::GetConfig<RandomModeShopConfig>().listConfigItems.at(0).purchasePrice;
    const auto slot = [](const std::string& name, const char* count) {
        return ItemSlot(Picture(std::string(AssetManager::LoadAbilityIcon(name).Key())),
                        Value(count, TextStyle::Heading), 124);
    };
    const View bar = Panel(Row(Gap::Small, slot("mine", "1"), slot("barricade", "0"), slot("teleport", "0")));
    // The mine is the one slot with a count of 1, and it is also the ability lying under the hand
    // on the road in row 3. The slot and the placed ability should stay the same kind.
    return Scene(settlement, {"a........a", "..........", "..........", "##########", "c.a....b.a"},
                 At({1.8f, 1}, HudPlate(PriceTag("crystal", Value(std::to_string(price), TextStyle::Title), 72))),
                 Arrow({3.6f, 1}), At({6.3f, 1}, bar), Enemy({2.5f, 3}, tank_02), Ability({5, 3}, mine),
                 Hand({5.15f, 3.15f}));
}

}  // namespace

void RegisterTipPages() {
    // The name becomes the last part of the registered path, so Radars is found as
    // PopupGameTip/tips/sensor_turret_tip_05. A renamed entry is no longer found under its old
    // path.
    constexpr std::pair<const char*, View (*)()> pages[] = {
        {"general_tip_01", BaseHealth},
        {"general_tip_02", ClearingObstacles},
        {"general_tip_03", StarRating},
        {"gold_buff_tip_01", CoinOffers},
        {"upgrade_tip_01", Upgrades},
        {"skill_card_tip_01", SkillCards},
        {"aircraft_tip_01", Airways},
        {"aircraft_tip_02", AirTargeting},
        {"aircraft_tip_03", Carriers},
        {"laser_turret_tip_01", MachineGuns},
        {"plasma_turret_tip_02", Cannons},
        {"railgun_turret_tip_03", Snipers},
        {"emp_turret_tip_04", TimeWarpers},
        {"sensor_turret_tip_05", Radars},
        {"ability_tip_01", Teleport},
        {"ability_tip_02", Bag},
        {"ability_tip_05", Mines},
        {"ability_tip_08", SonicStrikes},
        {"random_mode_tip_01", Dealing},
        {"random_mode_tip_02", WearingOut},
        {"random_mode_tip_07", DamageCards},
        {"random_mode_tip_08", RandomBox},
        {"random_mode_tip_09", AutomaticPurchase},
    };
    // A page reads the tables, so it is composed only when it is wanted.
    for (const auto& [name, compose] : pages) {
        // The lambda outlives this loop, so it keeps its own copy of the function pointer. Each
        // call composes a new View and applies it to the node it is given, so config values are
        // read afresh.
        Templates::Register(fmt::format("PopupGameTip/tips/{}", name), [compose](Node& node) { compose()(node); });
    }
}

}  // namespace redoubt
