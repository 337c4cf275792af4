/*
 * Shows the weekly maps of a mode as tabs, each slot with its own ranking board, around one shared
 * map preview. The chosen slot and the look at next week live in static state, so the slot
 * outlasts this component, while Awake puts the week back to the present one. A change of slot,
 * week or clock offset leads through GetWeekCfg to SetStageWithMap, which redraws the preview.
 * OnEnable does the first drawing, so the streams that redraw in Start skip their current value.
 */
#include "menu/modes/tab_infinite_mode_presenter.h"

#include "config/config_manager.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "engine/core/time.h"
#include "menu/account/popup_change_nick_name.h"
#include "menu/hub/menu_views.h"
#include "menu/modes/map_presenter.h"
#include "menu/modes/ranking_presenter.h"
#include "online/server/server_api_controller.h"
#include "player/controllers/leaderboard_controller.h"
#include "player/controllers/required.h"
#include "player/controllers/setting_controller.h"
#include "player/controllers/time_menu_controller.h"
#include "player/models/setting_model.h"
#include "player/models/time_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/tabs/tab_views.h"

namespace redoubt {
namespace {

void LogClocks() {
    const std::optional<DateTime>& fromServer = *TimeMenuController::UTCFromAPI;
    // The cast drops the fraction of a second.
    const auto deviceTime = DateTime::FromUnixSeconds(static_cast<std::int64_t>(Time::SteadyUnixNow()));
    Log::Debug("[INFINITE MODE] timeFromAPI: {}", fromServer ? fromServer->ToString() : "");
    Log::Debug("[INFINITE MODE] isUsedTimeFromAPI: {}", TimeMenuController::IsUsedTimeFromAPI());
    Log::Debug("[INFINITE MODE] currentTimeFromPlugin: {}", deviceTime.ToString());
    Log::Debug("[INFINITE MODE] currentTimeHaveCheat: {}", TimeMenuController::UtcNow().ToString());
    Log::Debug("[INFINITE MODE] currentTimeNoCheat: {}", TimeMenuController::UtcNowNoCheatTime().ToString());
    Log::Debug("[INFINITE MODE] timeCheat: {}m", GetPlayerModel<TimeModel>().cheatMinuteRx.Get());
}

/// Of the week that the preview shows.
const InfiniteModeStageWeeklyConfigItem& GetWeekCfg() {
    const auto& weeks = ConfigManager::GetConfig<InfiniteModeStageWeeklyConfig>();
    const int week = weeks.GetNumberWeek(TabInfiniteModePresenter::isNextWeekRx->Get());
    Log::Debug("[INFINITE MODE] numberWeek: {}", week);
    LogClocks();
    // The result goes on as a reference, so the week must have a row; the text and the number say
    // which one was asked for.
    return Required(weeks.GetWeekCfg(week), "infinite-mode week", week);
}

void ChangeName() {
    // The name row is hidden while logged out, and this test holds even if a tap gets through.
    if (!ServerAPIController::instance->LoggedInRx().Get())
        return ToastManager::DisplayToast("uitext_change_nickname_require_login");
    PopupManager::OpenPopup<PopupChangeNickName>();
}

View MapButton(int slot) {
    // Slots count from 0 and the player's numbers from 1: slot 0 reads as map 1 and is named
    // btnMap1.
    return TabButton(Label("menu_infinite_map", TextStyle::Button, {slot + 1}).TextSize(32))
        .Padding({Gap::Small, 2, Gap::Small, 14})
        .Name("btnMap" + std::to_string(slot + 1))
        .Grow();
}

}  // namespace

View TabInfiniteModePresenter::Build() {
    // Boards and map buttons are both made from this count in the same order, so that one tab
    // index means the same slot for both. It also is the index into the week's maps.
    constexpr int slots = InfiniteModeStageWeeklyConfigItem::COUNT_MAP;
    // A board belongs to a slot, whichever map the week puts there.
    const Views boards = Repeat(slots, [](int slot) {
        return TabPage(Make<RankingPresenter>(GetLeaderboardType(GameModeType::infinite, slot)));
    });
    // A long name stays on one line and is cut by the mask around it, instead of making the row
    // taller.
    const View name = PlayerText().Wrapped(false).AlignText(Align::Start).BIND(txtName);
    const View nickName =
        Row(Gap::Small,
            Pill(Row(Gap::Small, Glyph("user", 44), View().Add(name).With<RectMask>().Height(56).Grow())).Grow(),
            IconButton("pencil", Tone::blue, Theme::touchSize).BIND(btnChangeName));
    const View left = Panel(Column(Gap::Small, TitleBanner("banner_infinite", "tab_infinite", "menu_infinite_title"),
                                   nickName.BIND(layoutChangeName), View().Add(boards).Grow()));

    const View effects =
        SmallButton(Tone::green, Glyph("sparkle", 44))
            .Add(Label("menu_infinite_effects", TextStyle::Small), Label({}, TextStyle::Small).BIND(txtVfx));
    const View preview = MakeAround<MapInfinitePresenter>(effects.BIND(btnVfx)).BIND(mapPresenter);
    const View right = Panel(Column(Gap::Small, Row(Gap::Small, Repeat(slots, MapButton)), preview.Grow()));
    return Tabs(SplitPage(left, right)).Bind(multiTabPresenter, "TabInfiniteModePresenter");
}

void TabInfiniteModePresenter::Awake() {
    // Before the first showing, which draws the map.
    isNextWeekRx->Set(false);
    // Restores the slot before Start subscribes to the index, so this does not count as a choice
    // by the player.
    multiTabPresenter->SetIndexTab(*indexTab);
}

void TabInfiniteModePresenter::OnEnable() {
    // The week is looked up anew at each showing, which also catches a change of week or clock
    // offset that came while the tab was hidden.
    SetStageWithMap(*indexTab, GetWeekCfg());
}

void TabInfiniteModePresenter::Start() {
    LeaderboardController::SetLocalToServer().Forget();
    // The slot is stored before the drawing, which reads it back. When only the week was switched,
    // the same slot is written again.
    Subscribe(AnyOf(From(multiTabPresenter->indexRx).Skip(1), From(*isNextWeekRx).Skip(1)), [this] {
        *indexTab = multiTabPresenter->indexTab();
        SetStageWithMap(*indexTab, GetWeekCfg());
    });
    Subscribe(From(GetPlayerModel<TimeModel>().cheatMinuteRx).Skip(1), [this] {
        // A hidden tab does nothing here, since OnEnable will draw it with the new offset.
        if (IsActiveAndEnabled()) SetStageWithMap(*indexTab, GetWeekCfg());
    });
    BindSettings();
}

void TabInfiniteModePresenter::BindSettings() {
    SettingModel& settings = GetPlayerModel<SettingModel>();
    Subscribe(btnChangeName->onClick, [] { ChangeName(); });
    // Unlike the streams in Start, those for the name, the login and the effects keep their
    // current value: it fills the texts that Build leaves empty.
    Subscribe(settings.nickName, [this](const std::string& name) { txtName->SetText(name); });
    Subscribe(ServerAPIController::instance->LoggedInRx(),
              [this](bool loggedIn) { layoutChangeName->SetActive(loggedIn); });
    // A tap changes only the setting. The label and colour follow from the subscription below, so
    // they also stay right when the setting changes elsewhere. The model is captured by reference
    // and has to outlive this subscription.
    Subscribe(btnVfx->onClick, [&settings] { SettingController::UpdateEnableVfx(!settings.isEnableVfxRx.Get()); });
    Subscribe(settings.isEnableVfxRx, [this](bool enabled) {
        txtVfx->SetKey(enabled ? "uitext_on" : "uitext_off");
        SetTone(*btnVfx, enabled ? Tone::violet : Tone::slate);
    });
}

void TabInfiniteModePresenter::SetStageWithMap(int slot, const InfiniteModeStageWeeklyConfigItem& week) {
    // A slot beyond the week's maps makes at() throw, so a stored slot must stay below the number
    // of maps.
    mapPresenter->CreateMap(GameModeType::infinite, week.maps.at(slot), isNextWeekRx->Get());
}

}  // namespace redoubt
