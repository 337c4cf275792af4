/*
 * Draws the winning map first and then steers a belt animation to stop on it, so the motion has no
 * say in the result. Start settles the map count and the draw, then fills the belt. While isRun
 * holds, Update moves the cells, at first by the clock and later by the distance the winner still
 * has to go. Once the winner stands near the centre the run ends, and StartMap pauses, enters the
 * battle, charges one energy and closes the popup.
 */
#include "menu/modes/popup_select_map_random_mode.h"

#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "config/tables/stage_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "map/pictures/camera_render.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub/enter_battle.h"
#include "player/controllers/currency_controller.h"
#include "widgets/audio/audio_controller.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

constexpr double durationRandom = 10, pauseOnWinner = 2;
/// In pixels a second: at the start, where the approach to the winner begins, and at its end.
constexpr float speedAni = 3600, speedMaxAdjust = 1200, speedMinAdjust = 140;
constexpr float spacingItem = 40;

/// Takes the picture if there is none yet, and leaves the menu's preview as it was.
const ObjRenderMapRandom& SnapshotOf(int map) {
    // The reference is taken before the picture is drawn and returned afterwards, so the drawing
    // has to fill this same object.
    const ObjRenderMapRandom& snapshot = CameraRender::instance->GetTextureRandomMode(map);
    if (snapshot.isGeneral) return snapshot;
    RenderTileMap& preview = *RenderTileMap::instance;
    const auto [shownMap, shownMode] = std::pair(preview.mapId, preview.mapMode);
    preview.CreateMapRandomRenderUI(map);
    if (shownMap > 0) preview.CreateMapRenderUI(shownMap, shownMode);
    return snapshot;
}

}  // namespace

View PopupSelectMapRandomMode::Build() {
    const View pointer = Picture("ui/picture/arrow").Size(88).Pin(Anchor::Top, {0, 24});
    const View window = Well(View().With<RectMask>().Add(View().BIND(parent))).Padding(4).Height(460).Add(pointer);
    return Dialog("menu_roulette_title", Column(Gap::Medium, window, Label("menu_roulette_hint")),
                  {.width = 1640, .closeButton = false});
}

void PopupSelectMapRandomMode::Start() {
    BasePopup::Start();
    Tutorial().StartTutorialRandom();
    cooldownRandom = Cooldown(durationRandom);
    // Read before the two calls below, which need it as the end of the draw and as the number of
    // cells.
    totalMap = ConfigManager::GetConfig<StageConfig>().GetMaxStage(GameModeType::random);
    RandomMap();
    InitTemplate();
}

void PopupSelectMapRandomMode::RandomMap() {
    stageSelect = Tutorial().isProgressTutorial() ? 1 : Random::Shared().Range(1, totalMap + 1);
}

void PopupSelectMapRandomMode::InitTemplate() {
    belt = RouletteBelt(totalMap, ItemMapRandomModePresenter::cellWidth + spacingItem);
    for (int map = 1; map <= totalMap; ++map) {
        auto& cell = AddItem<ItemMapRandomModePresenter>(*parent);
        cell.GetNode().name = "map" + std::to_string(map);
        cell.SetPosition(belt.PointOf(map));
        cell.SetTexture(SnapshotOf(map));
        lMap.emplace_back(cell);
    }
    isRun = !lMap.empty();
}

void PopupSelectMapRandomMode::Update() {
    if (!isRun) return;
    cooldownRandom.ReduceCooldown(Time::DeltaTime());
    float speed = static_cast<float>(1 - cooldownRandom.Progress()) * speedAni;
    float distance = Time::DeltaTime() * speed;
    // From here on the clock's speed is only a switch: it drops under 1200 when two thirds of the
    // cooldown are gone, and the remaining distance takes over.
    if (speed < speedMaxAdjust) {
        const float toGo = belt.DistWillGoCenter(Winner().Position());
        // A whole belt length to go gives 140 + 1200 = 1340, half a length 740, and the last
        // stretch nearly 140.
        speed = speedMinAdjust + toGo * speedMaxAdjust / belt.Length();
        // At a low frame rate a step could leap over the centre on every round, and the belt would never stop.
        distance = std::min(Time::DeltaTime() * speed, toGo);
        Winner().GetNode().SetAsLastSibling();
    }
    for (const auto& cell : lMap) cell->SetPosition(belt.Movement(cell->Position(), distance));
    // This is the speed as reassigned above. With more than about 88% of the belt to go it is 1200
    // or higher, and the run goes on even if the winner is near the centre.
    if (speed >= speedMaxAdjust || !Winner().IsNearCenter()) return;

    // Keeps Update from getting here again, so that the battle is started once.
    isRun = false;
    Winner().EnableAnimLight();
    AudioController::PlaySound(AudioKey::reward);
    MapLast();
    StartMap().Forget();
}

void PopupSelectMapRandomMode::MapLast() {
    // The drawn map has index stageSelect - 1, so + 2 is three further on, wrapping at the end: of
    // 8 maps, a draw of 7 gives 9 % 8 = 1, which is map 2.
    ItemMapRandomModePresenter& third = *lMap.at(static_cast<std::size_t>((stageSelect + 2) % totalMap));
    // Of three maps, that is the drawn one, which stays where it stopped.
    if (&third != &Winner()) third.SetPosition(belt.first);
}

Task<> PopupSelectMapRandomMode::StartMap() {
    co_await Delay(pauseOnWinner);
    EnterBattle(SceneName::random, stageSelect);
    const int fullEnergy = ConfigManager::GetConfig<GeneralConfig>().random_mode_max_energy_storage();
    // Compared before the subtraction, after which a full store would no longer equal its maximum.
    // If the store is already below full, the time set earlier stays.
    if (CurrencyController::GetCurrencyEnery().Get() == fullEnergy) CurrencyController::SetLastTimePlusEnergy();
    CurrencyController::SubCurrencyEnergy(1);
    ClosePopup();
}

}  // namespace redoubt
