#pragma once

#include "config/enums/modes.h"
#include "engine/core/task.h"
#include "framework/scroll/adapters.h"
#include "menu/hub/lifted_items.h"

namespace redoubt {

class Button;
class FlexLayout;
class StarRow;
class Text;

struct ItemCollectionStage {
    int stage = 0;
};

/// One stage's cell: its number, and its stars or a lock.
class ItemStagePresenter : public IItemGrid<ItemCollectionStage> {
public:
    View Build();
    void SetData(const ItemCollectionStage& item) override;

private:
    void ShowProgress();
    void Select();

    Ref<Button> btnEnterStage;
    Ref<Text> textStage;
    Ref<StarRow> stars;
    Ref<Node> selected, objLock, effecLight, objOpen;
    int stage = 0;
};

using CollectionStagePresenter = BasicGridAdapter<ItemStagePresenter, ItemCollectionStage>;

/// The grid of all stages.
class ScrollViewStagePresenter : public Component {
public:
    View Build();

    /// Selects the newest stage reached, at once; then fills the grid and scrolls to that stage.
    Task<> SpawnItemByGrid(GameModeType mode);
    void SpawnItem(GameModeType mode) { SpawnItemByGrid(mode).Forget(); }

    /// These two are the tutorial's, and wait until the grid has come to rest.
    Task<> MoveParent(Ref<Node> parentMove, int index);
    Task<Vec2> GetPosSelectStage(int index);
    void RollbackAllButton();

private:
    static constexpr float delay = 0.2f, timeRunScroll = 0.2f;

    /// Scrolls to the cell if it is out of view, where it does not exist.
    Task<Ref<Node>> CellOnceReady(int index);

    Ref<CollectionStagePresenter> gridStagePresenter;
    /// The row that is frozen, so as not to close up behind a lifted cell.
    Ref<FlexLayout> horizontalLayoutGroup;
    LiftedItems lifted;
    bool isCompleteInit = false;
};

}  // namespace redoubt
