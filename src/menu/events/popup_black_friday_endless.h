#pragma once

#include <deque>
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "menu/events/event_popup.h"

namespace redoubt {

class ItemBlackFridayEndlessPresenter;
class RectTransform;
class ScrollRect;

/// The event whose rewards form one chain, laid out as a snake. A used-up step leaves, and the rest move up.
class PopupBlackFridayEndless : public EventPopup {
public:
    PopupBlackFridayEndless() : EventPopup(EventIndex::black_friday_reward) {}
    View Build() override;

    /// The middle of the chain's n-th place, from the content's top left.
    static Vec2 PlaceOf(int place);
    static float HeightOf(int places);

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
