/*
 * Puts together the page of a mode that has one map a week: ranking, map preview with the energy
 * bar, and reward track. Only the preview is driven from here; the other parts are components that
 * look after themselves. ShowWeekMap looks the week up afresh and runs at each showing, and again
 * when the clock offset changes while the tab is visible.
 */
#include "menu/modes/tab_random_mode_presenter.h"

#include "config/config_manager.h"
#include "config/tables/weekly_configs.h"
#include "engine/core/log.h"
#include "engine/core/stream.h"
#include "menu/hub/menu_views.h"
#include "menu/modes/energy.h"
#include "menu/modes/map_presenter.h"
#include "menu/modes/ranking_presenter.h"
#include "menu/modes/wave_rewards.h"
#include "player/controllers/required.h"
#include "player/models/time_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

const RandomModeStageWeeklyConfigItem& GetWeekCfg() {
    const auto& weeks = ConfigManager::GetConfig<RandomModeStageWeeklyConfig>();
    const int week = weeks.GetNumberWeek();
    Log::Debug("[RANDOM MODE] numberWeek: {}", week);
    Log::Debug("[RANDOM MODE] timeCheat: {}m", GetPlayerModel<TimeModel>().cheatMinuteRx.Get());
    return Required(weeks.GetWeekCfg(week), "random-mode week", week);
}

}  // namespace

View TabRandomModePresenter::Build() {
    // There is one map a week, hence the board of slot 0, which matches maps.front() in
    // ShowWeekMap.
    const View ranking = Column(Gap::Small, TitleBanner("banner_random", "tab_random", "menu_random_title"),
                                Make<RankingPresenter>(GetLeaderboardType(GameModeType::random, 0)).Grow());
    const View preview = MakeAround<MapRandomPresenter>(Make<EnergyBar>()).BIND(mapRandomPresenter);
    const View track = Panel(Make<LayoutRewardRandomModePresenter>()).Padding({Gap::Medium, 18, Gap::Medium, 24});
    return SplitPage(Panel(ranking), Column(Gap::Tiny, Panel(preview).Grow(), track));
}

void TabRandomModePresenter::Start() {
    // The current offset is skipped because OnEnable draws the map anyway.
    Subscribe(From(GetPlayerModel<TimeModel>().cheatMinuteRx).Skip(1), [this] {
        if (IsActiveAndEnabled()) ShowWeekMap();
    });
}

void TabRandomModePresenter::ShowWeekMap() {
    // A week's row needs at least one map, as front() has no answer for an empty list.
    mapRandomPresenter->CreateMap(GameModeType::random, GetWeekCfg().maps.front(), false);
}

}  // namespace redoubt
