/*
 * Shows the stages as a recycled grid of cells, whose selection lives in
 * `PopupMissionList::stageSelect` rather than in the grid. A cell writes its number there when
 * tapped, and each cell watches it to show or hide its highlight. The grid fills in timed steps
 * and raises `isCompleteInit` at the end; the functions that need a cell's node or position wait
 * for that flag.
 */
#include "menu/stages/stage_grid.h"

#include "config/config_manager.h"
#include "config/tables/stage_config.h"
#include "menu/hub/popup_mission_list.h"
#include "online/analytics/firebase_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/stage_model.h"
#include "player/saves/player_model_manager.h"
#include "widgets/kit.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {

View ItemStagePresenter::Build() {
    const View open = View().Background(TonedSprite("button", Tone::blue)).Fill();
    const View chosen = View().Add(Highlight(), View().Background(TonedSprite("button", Tone::amber))).Fill();
    // The newest stage's flag stands beside its number rather than in a corner, which a number of two digits
    // reaches. The lock sits in a corner, to leave a stage not yet reached its number and its dark stars.
    const View flag = Pulsing(Icon("wave", 44), 1.15f);
    const View lock = Icon("lock", 42).Tint(Theme::mutedText).Pin(Anchor::TopRight, {8, 8});
    const View number =
        Row(Gap::Small, Value({}, TextStyle::Title).TextSize(58).BIND(textStage), flag.BIND(effecLight)).Centered();
    const View face = Column(Gap::None, View().Background("ui/menu/socket").Fill({0, 0, 0, 4}), open.BIND(objOpen),
                             chosen.BIND(selected), number, Stars(3, 42).BIND(stars), lock.BIND(objLock));
    return View().Add(Pressable(face.Centered().Padding({0, 0, 0, 20})).BIND(btnEnterStage));
}

void ItemStagePresenter::SetData(const ItemCollectionStage& item) {
    stage = item.stage;
    GetNode().name = "stage" + std::to_string(stage);
    textStage->SetText(std::to_string(stage));
    // Nothing else calls `ShowProgress`, so the cell's lock, flag and stars depend on this stream.
    disposables.Subscribe(GetPlayerModel<StageModel>().lStage.CountRx(), [this] { ShowProgress(); });
    disposables.Subscribe(btnEnterStage->onClick, [this] { Select(); });
    // Compares with the `stage` field at the time of the change, so a cell given another item
    // answers for its present number.
    disposables.Subscribe(*PopupMissionList::stageSelect, [this](int chosen) { selected->SetActive(chosen == stage); });
}

void ItemStagePresenter::ShowProgress() {
    // Despite its name, a true result is treated as "reached" here and in `Select`: it opens the
    // cell and allows the tap.
    const bool isReached = StageController::IsLockStage(stage);
    objOpen->SetActive(isReached);
    objLock->SetActive(!isReached);
    textStage->color = isReached ? Theme::text : Theme::mutedText.WithAlpha(0.6f);
    effecLight->SetActive(StageController::IsUnlockLastStage(stage));
    stars->SetStars(StageController::GetAmountStar(stage));
}

void ItemStagePresenter::Select() {
    // A tap on a stage not yet reached ends here, so it changes no selection, logs nothing and
    // doesn't advance the tutorial.
    if (!StageController::IsLockStage(stage)) return;
    PopupMissionList::stageSelect->Set(stage);
    FirebaseController::instance->LogEventTutorialProgress("select_stage");
    Tutorial().EndStepTutorial(false);
}

View ScrollViewStagePresenter::Build() {
    const RecyclerStyle style{.cellSize = {0, 148}, .cellsPerGroup = 4, .gap = {14, 12}, .padding = Insets::All(16)};
    return Well(Recycling<CollectionStagePresenter>(style).BIND(gridStagePresenter)).Padding(4);
}

Task<> ScrollViewStagePresenter::SpawnItemByGrid(GameModeType mode) {
    std::vector<ItemCollectionStage> items;
    for (const auto* row : ConfigManager::GetConfig<StageConfig>().GetAllStage(mode)) items.push_back({row->stage});
    // Comes before the first wait, so that listeners have a stage to show while the grid is still
    // initializing.
    PopupMissionList::stageSelect->Set(StageController::GetStageMaxUnock(mode));
    co_await WaitUntil([this] { return gridStagePresenter->IsInitialized(); });
    gridStagePresenter->SetItems(std::move(items));
    co_await Delay(delay);
    // Stages count from 1 and cells from 0, so stage 7 scrolls to index 6. The selection is read
    // again after the delay, and a tap made meanwhile is followed.
    gridStagePresenter->ScrollTo(PopupMissionList::stageSelect->Get() - 1, timeRunScroll);
    co_await Delay(timeRunScroll);
    isCompleteInit = true;
}

Task<Ref<Node>> ScrollViewStagePresenter::CellOnceReady(int index) {
    co_await WaitUntil([this] { return isCompleteInit; });
    // A cell out of view has no node until the scroll brings it in, hence the wait by frames. The
    // index must belong to an item of the grid, since only an existing cell ends the wait.
    if (!gridStagePresenter->CellAt(index)) gridStagePresenter->ScrollTo(index);
    while (!gridStagePresenter->CellAt(index)) co_await NextFrame();
    co_return gridStagePresenter->CellAt(index);
}

Task<> ScrollViewStagePresenter::MoveParent(Ref<Node> parentMove, int index) {
    const Ref<Node> cell = co_await CellOnceReady(index);
    // Puts back an earlier cell first, because there is just one field to remember a frozen row
    // in.
    RollbackAllButton();
    gridStagePresenter->Scroll().ScrollIntoView(RectOf(*cell));
    // The row is found through the cell's parent and frozen before the lift, while the cell still
    // sits in it.
    horizontalLayoutGroup = cell->Parent()->Get<FlexLayout>();
    if (horizontalLayoutGroup) horizontalLayoutGroup->SetEnabled(false);
    lifted.Lift(*cell, *parentMove);
}

Task<Vec2> ScrollViewStagePresenter::GetPosSelectStage(int index) {
    const Ref<Node> cell = co_await CellOnceReady(index);
    co_return RectOf(*cell).ScreenRect().Center();
}

void ScrollViewStagePresenter::RollbackAllButton() {
    lifted.Rollback();
    // The cell returns before its row lays itself out again. The exchange empties the field, so a
    // second call leaves the layout alone.
    if (const auto row = std::exchange(horizontalLayoutGroup, nullptr)) row->SetEnabled(true);
}

}  // namespace redoubt
