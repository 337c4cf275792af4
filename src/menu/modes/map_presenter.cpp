/*
 * Previews the map of an endless mode and starts a run on it. CreateMap is the common path: it
 * stores the stage, lets the subclass prepare, renders the map and then has the picture fit
 * itself. During the fit, the picture asks back for its height, which MapRandomPresenter works out
 * from the room its frame has. The weekly mode adds a switch between this week and the next, held
 * in a value shared with TabInfiniteModePresenter.
 */
#include "menu/modes/map_presenter.h"

#include <utility>

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "engine/core/stream.h"
#include "framework/scenes/resolution_controller.h"
#include "map/pictures/render_tile_map.h"
#include "menu/hub/enter_battle.h"
#include "menu/hub/menu_views.h"
#include "menu/modes/tab_infinite_mode_presenter.h"
#include "menu/stages/map_picture.h"
#include "menu/stages/popup_mini_map.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {

void MapPresenter::Start() {
    LendHeightToPicture();
    Subscribe(btnStart->onClick, [this] { PlayMode(); });
}

void MapPresenter::LendHeightToPicture() {
    // The call is virtual and made anew at each fit, so a subclass can answer with the frame's
    // size at that moment.
    mapPicture->SetDesignHeight([this] { return GetHeightFirstImgMap(); });
}

void MapPresenter::CreateMap(GameModeType mode, int newStage, bool isNextWeek) {
    // A tab can ask for its map before the preview has started.
    LendHeightToPicture();
    // Must be set before SetupBeforeCreateMap, where MapInfinitePresenter looks up the row of this
    // stage.
    stage = newStage;
    SetupBeforeCreateMap();
    btnStart->SetActive(!isNextWeek);
    RenderTileMap::instance->CreateMapRenderUI(stage, mode);
    mapPicture->SetAnchorForImgMap();
}

void MapPresenter::PlayMode() {
    EnterBattle(strScene, stage);
}

MapInfinitePresenter::MapInfinitePresenter() : MapPresenter(SceneName::infinite) {}

View MapInfinitePresenter::Build(const View& controls) {
    const View recalls =
        Tag(Label("menu_infinite_stage_reused", TextStyle::Small, {0}).BIND(txtRelateNormal), Tone::violet);
    const View map = Make<MapPicture>().BIND(mapPicture).Add(recalls.Pin(Anchor::Top).BIND(objRelateNormal));
    const auto weekButton = [](const char* glyph, const char* key) {
        return SmallButton(Tone::blue, Glyph(glyph, 44)).Add(Label(key, TextStyle::Small));
    };
    const View notice =
        Well(Label("menu_infinite_next_week_notice", TextStyle::Note).Tint(Theme::gold)).Padding(Gap::Small);
    const View foot =
        Row(Gap::Small, controls, MiniMapButton(), weekButton("eye", "menu_infinite_next_week").BIND(btnNextWeek),
            weekButton("back", "menu_infinite_this_week").BIND(btnPrevWeek), Spacer(),
            View().Add(StartButton().BIND(btnStart), notice.BIND(objNotiNextWeek)).Size(340, 124));
    return Column(Gap::Small, map.Grow(), foot);
}

void MapInfinitePresenter::Start() {
    MapPresenter::Start();
    // The clicks just write the shared value. The subscription below redraws the buttons, so they
    // are also right when something else changes the week.
    Subscribe(btnNextWeek->onClick, [] { TabInfiniteModePresenter::isNextWeekRx->Set(true); });
    Subscribe(btnPrevWeek->onClick, [] { TabInfiniteModePresenter::isNextWeekRx->Set(false); });
    Subscribe(*TabInfiniteModePresenter::isNextWeekRx, [this](bool isNextWeek) {
        btnNextWeek->SetActive(!isNextWeek);
        btnPrevWeek->SetActive(isNextWeek);
        objNotiNextWeek->SetActive(isNextWeek);
    });
}

void MapInfinitePresenter::SetupBeforeCreateMap() {
    const StageConfigItem* row = ConfigManager::GetConfig<StageConfig>().GetStage(GameModeType::infinite, stage);
    // A stage without a config row is treated like one that reuses nothing: 0 hides the tag.
    const int reused = row ? row->stage_reused : 0;
    objRelateNormal->SetActive(reused != 0);
    txtRelateNormal->SetParameters({reused});
}

MapRandomPresenter::MapRandomPresenter() : MapPresenter(SceneName::random) {}

View MapRandomPresenter::Build(const View& energy) {
    const View title = Row(Gap::Small, Label("menu_random_week_map", TextStyle::Body).AlignText(Align::Start).Grow(),
                           ShowMiniMapButton().BIND(btnShowMiniMap));
    const View side = Column(Gap::Small, title, energy.Grow(), StartButton().BIND(btnStart)).Width(360);
    const View frame = View().Add(Make<MapPicture>().BIND(mapPicture));
    return Row(Gap::Medium, frame.Grow(), side).AlignItems(Align::Stretch);
}

void MapRandomPresenter::Start() {
    MapPresenter::Start();
    // The first value is skipped, so it doesn't count as a resize. Later ones just set a flag, and
    // Update does the fitting.
    Subscribe(From(ResolutionController::instance->notifyChangedResolutionRx).Skip(1), [this] { isResized = true; });
    Subscribe(btnShowMiniMap->onClick, [] { PopupManager::OpenPopup<PopupMiniMap>(); });
}

void MapRandomPresenter::Update() {
    // The flag is cleared as it is read, so several size changes before one Update lead to a
    // single fit.
    if (std::exchange(isResized, false)) mapPicture->SetAnchorForImgMap();
}

void MapRandomPresenter::HandleUIMap() {
    RectTransform& frame = RectOf(mapPicture->GetNode());
    // The layout must be up to date before the parent's width is read, or the frame would keep the
    // width of the old screen.
    frame.ForceLayout();
    const float width = frame.ParentRect()->Width();
    frame.EditItem().width = frame.EditItem().height = std::nullopt;
    // Anchored to the parent's bottom and top with no extra height, the frame is as tall as its
    // parent. If that is more than the design height, it is fixed to that height and centred
    // below.
    frame.SetAnchors({0.5f, 0}, {0.5f, 1});
    frame.SetSizeDelta({width, 0});
    frame.SetAnchoredPosition({});
    if (frame.Height() > heightFirstBorder) {
        frame.SetAnchors(Anchor::Center, Anchor::Center);
        frame.SetSize({width, heightFirstBorder});
    }
}

float MapRandomPresenter::GetHeightFirstImgMap() {
    // Must come first, since the next line reads the height that it sets.
    HandleUIMap();
    // With a picture of 640 and a rim of 10, the frame's design height is 660. A frame squeezed to
    // 500 gives 640 - 160 = 480, which is the frame less its two rims.
    return heightFirstImgMap - (heightFirstBorder - RectOf(mapPicture->GetNode()).Height());
}

void MapRandomPresenter::PlayMode() {
    Tutorial().StartTutorialRandom();
    MapPresenter::PlayMode();
}

}  // namespace redoubt
