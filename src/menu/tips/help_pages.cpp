/*
 * Describes the help as illustrated pages, each a backdrop followed by steps that pair a caption
 * key with a place and the views of that step. What stays put through a page belongs to the
 * backdrop, and what changes is listed in the steps. Places are in diorama cells and written by
 * hand, so moving a turret, road or popup means moving the places that go with it.
 */
#include "menu/tips/help_pages.h"

#include "battle/modes/game_play_manager.h"
#include "battle/tile_popups/option_panel.h"
#include "config/config_manager.h"
#include "framework/assets/asset_manager.h"
#include "map/tiles/tile_art.h"
#include "menu/tips/diorama.h"

namespace redoubt {
namespace {

using namespace Diorama;
using enum ObjectIndex;

// The road fills row 1, which is why `onRoad` has 1 as its y.
constexpr Plan plan{"a.b....c.a", "##########", "..........", "a........c", "ba......aa"};
/// The cell that most pages are about, and the top option of a popup around it.
constexpr Vec2 site{5, 2.7f}, topOption{5.1f, 1.75f};
constexpr Vec2 onRoad{3.4f, 1};

/// That of the battle behind the dialog, whose pictures are loaded already.
MapTileTheme Scenery() {
    // The dialog can also open without a battle; the static stage is read only when there is one.
    const auto battle = GamePlayManager::instance;
    return battle ? ConfigManager::GetMapTheme(*GamePlayManager::stage, battle->gameModeType)
                  : MapTileTheme::settlement;
}

View Field() {
    return Ground(Scenery(), plan);
}

template <class Name, class LoadIcon>
View Wheel(Vec2 place, const std::vector<Name>& names, LoadIcon load) {
    // The loader comes with the list, so enum values and string names both work. Only the key of
    // the loaded sprite is passed on.
    return At(place, OptionWheel(Each(names, [&](Name name) { return Option(std::string(load(name).Key())); })));
}

View UpgradeOrSell(Vec2 turret) {
    // The order matters to the page below: the upgrade place lies above the turret and the sell
    // place beneath it.
    return At(turret, Column(150, Option("ui/glyph/arrow_up", TonedSprite("round", Tone::green)),
                             Option("sell", TonedSprite("round", Tone::red))));
}

HelpPage Building() {
    // The last step shows the first of these, `machine_gun_01`, already firing from the site, so
    // the two belong together.
    const View choice = Wheel(site, std::vector{machine_gun_01, cannon_01, sniper_01, time_warping_01, radar_01},
                              AssetManager::LoadIconTurret<ObjectIndex>);
    // Both enemies stand in the backdrop because they don't move between steps, and the gun's
    // target is the jeep's place.
    return {Field().Add(Enemy(onRoad, jeep), Enemy({1.8f, 1}, soldier_02)),
            {{"menu_help_build_1", site, {Marked(site)}},
             {"menu_help_build_2", topOption, {Marked(site), choice}},
             {"menu_help_build_3", {6.2f, 3.2f}, {Range(site, 2.5f), Firing(site, machine_gun_01, onRoad)}}}};
}

HelpPage Upgrading() {
    // The road runs along the top, so that the whole hand that taps the lower option fits below the turret.
    constexpr Vec2 turret{5, 2.2f}, upgrade{5.1f, 1.25f}, sell{5.1f, 3.25f}, enemy{3.4f, 0};
    // The tank stands at the place that the upgraded cannon fires at, on the road in row 0.
    return {Ground(Scenery(), {"##########", "a........b", "..........", "a........c", "ba......aa"})
                .Add(Enemy(enemy, tank_02)),
            {{"menu_help_upgrade_1", {5.2f, 2.4f}, {Turret(turret, cannon_01)}},
             {"menu_help_upgrade_2", upgrade, {Turret(turret, cannon_01), UpgradeOrSell(turret)}},
             {"menu_help_upgrade_3", {5.4f, 2.6f}, {At(turret, Rays(340)), Firing(turret, cannon_02, enemy)}},
             {"menu_help_upgrade_4", sell, {Turret(turret, cannon_02), UpgradeOrSell(turret)}}}};
}

HelpPage Clearing() {
    constexpr Vec2 gun{3, 3}, rock{6, 3}, onRock{6.2f, 3.2f};
    // Used in the first two steps and left out of the third, where a hole in the ground takes its
    // place. The gun lies in the same row as the rock, so the heading of 0 in that last step keeps
    // it aimed where it fired.
    const View boulder = Obstacle(rock, Scenery(), 'c');
    return {Field(),
            {{"menu_help_obstacle_1", onRock, {Turret(gun, machine_gun_02), boulder}},
             {"menu_help_obstacle_2",
              onRock,
              {boulder, Prop(rock, "battle/mark/target"), Firing(gun, machine_gun_02, rock)}},
             {"menu_help_obstacle_3",
              onRock,
              {Turret(gun, machine_gun_02, 0), Prop(rock, TileKey(Scenery(), "ground_hole")), Marked(rock),
               Callout({6, 2.1f}, "coin", Value("+20"))}}}};
}

HelpPage Abilities() {
    constexpr Vec2 spot{6, 2};
    const View choice = Wheel(spot, std::vector<std::string_view>{"mine", "teleport", "gas", "emp_bomb", "barricade"},
                              AssetManager::LoadAbilityIcon);
    // This plan has its road in row 2, through the chosen spot. The tank is part of the steps, not
    // the backdrop, because it advances from column 2 to 3 and then to 5.5, just short of the
    // mine.
    return {Ground(Scenery(), {"a.b......a", "..........", "##########", "..........", "ca......ab"}),
            {{"menu_help_ability_1", spot, {Enemy({2, 2}, tank_03), Marked(spot)}},
             {"menu_help_ability_2", {6.1f, 1.05f}, {Enemy({3, 2}, tank_03), choice}},
             {"menu_help_ability_3",
              {6.8f, 2.7f},
              {Enemy({5.5f, 2}, tank_03), Ability(spot, mine), Explosion(spot, 2.2f)}}}};
}

HelpPage Aircraft() {
    // The airway starts and ends outside columns 0 to 9, so it crosses the whole stage. The
    // fighter shares its y of 2.3.
    constexpr Vec2 from{-1, 2.3f}, to{10, 2.3f}, spot{6, 2.3f}, button{1, 3.15f};
    // The tone follows the airway: blue while it is unlit, amber once it is lit.
    const auto airSwitch = [=](Tone tone) { return At(button, IconButton("plane", tone, 112)); };
    const auto fighter = [=](float column) { return Enemy({column, spot.y}, fighter_aircraft_02); };
    // The switch stands on open ground, clear of the bushes, and high enough for the whole hand that taps it.
    return {Ground(Scenery(), {"a.b....c.a", "##########", "..........", "a........c", "b.......aa"}),
            {{"menu_help_air_1", {1.15f, 3.25f}, {Airway(from, to, false), fighter(2), airSwitch(Tone::blue)}},
             {"menu_help_air_2", spot, {Airway(from, to, true), fighter(3.5f), airSwitch(Tone::amber)}},
             {"menu_help_air_3",
              {6.8f, 2.9f},
              {Airway(from, to, true), Ability(spot, sonic_strike), fighter(5.3f), Explosion({5.5f, spot.y}),
               airSwitch(Tone::amber)}}}};
}

}  // namespace

std::vector<HelpPage> HelpPages() {
    // Built anew on each call, so the scenery matches the battle that is running at that moment.
    // The list's order is the order of the pages.
    return {Building(), Upgrading(), Clearing(), Abilities(), Aircraft()};
}

}  // namespace redoubt
