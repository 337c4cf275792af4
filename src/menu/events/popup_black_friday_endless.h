#pragma once

#include <deque>
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "menu/events/event_popup.h"

namespace redoubt {

class ItemBlackFridayEndlessPresenter;
class RectTransform;
class ScrollRect;

/// Where the steps of the reward chain stand: rows that run alternately right and left.
struct EndlessChainLayout {
    int itemsPerRow = 4;
    float spaceX = 35, spaceY = 35;
    float paddingLeft = 10, paddingTop = 10;
    /// The size of one step.
    float itemWidth = 0, itemHeight = 0;

    /// The middle of the chain's n-th place, from the content's top left.
    Vec2 PlaceOf(int place) const;
    float HeightOf(int places) const;
};

/// The event whose rewards form one chain, laid out as a snake. A used-up step leaves, and the rest move up.
class PopupBlackFridayEndless : public EventPopup {
public:
    PopupBlackFridayEndless() : EventPopup(EventIndex::black_friday_reward) {}
    View Build() override;

    /// The step's size is taken from its template when the dialog opens.
    EndlessChainLayout layout;
    float animDuration = 0.2f;

private:
    void Start() override;
    void AfterRunAnim() override;

    void ShowItems();
    void UpdateSizeContent();
    void DrawLinePointItems();
    void DrawLinesBetweenItems();

    /// Removes the first step, once those that were used up before it have gone.
    Task<> AnimationMoveItems();
    Task<> RemoveFirstItem();

    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> rectContent;
    Ref<Node> parentItem, lineParent, linePointParent;
    std::deque<Ref<ItemBlackFridayEndlessPresenter>> itemRects;
    std::vector<Ref<Node>> lineImages, linePoints;
    int removalsDue = 0;
};

}  // namespace redoubt
