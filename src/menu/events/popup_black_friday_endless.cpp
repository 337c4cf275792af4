/*
 * Lays the steps that can still be taken along a snake, joins them with points and lines, and
 * takes the first one away when a purchase notice comes. Start gives the layout its step size
 * before ShowItems places anything. The three lists belong together: n steps have n points and n -
 * 1 lines, and a removal shortens each by one. When the last step goes, the dialog closes.
 */
#include "menu/events/popup_black_friday_endless.h"

#include "config/config_manager.h"
#include "engine/core/stream.h"
#include "engine/ui/ui_tweens.h"
#include "menu/events/item_black_friday_endless_presenter.h"
#include "menu/events/reddot_black_friday_presenter.h"
#include "player/controllers/event_controller.h"
#include "widgets/kit.h"
#include "widgets/rewards/popup_recevied_reward.h"

namespace redoubt {

namespace {

/// Builds the view with its middle on a point of the chain.
Node& AddAt(Node& parent, const View& view, Vec2 point) {
    Node& node = view.Pin(Anchor::TopLeft, point).AddTo(parent);
    RectOf(node).SetPivot(Anchor::Center);
    return node;
}

// The list must not be empty.
void RemoveLast(std::vector<Ref<Node>>& nodes) {
    nodes.back()->Destroy();
    nodes.pop_back();
}

}  // namespace

Vec2 EndlessChainLayout::PlaceOf(int place) const {
    const int row = place / itemsPerRow, slot = place % itemsPerRow;
    // Odd rows run backwards. With 4 per row, place 5 is slot 1 of row 1 and so stands in column
    // 2. For steps of 388 x 312 its middle is x = 10 + 2 * 423 + 194 = 1050 and y = -10 - 347 -
    // 156 = -513; y falls towards the bottom.
    const int column = row % 2 == 0 ? slot : itemsPerRow - 1 - slot;
    return {paddingLeft + static_cast<float>(column) * (itemWidth + spaceX) + itemWidth / 2,
            -paddingTop - static_cast<float>(row) * (itemHeight + spaceY) - itemHeight / 2};
}

float EndlessChainLayout::HeightOf(int places) const {
    // Rounds up to whole rows: 5 places at 4 per row make (5 + 3) / 4 = 2 rows, which for a step
    // height of 312 is 10 + 624 + 35 = 669.
    const auto rows = static_cast<float>((places + itemsPerRow - 1) / itemsPerRow);
    return paddingTop + itemHeight * rows + spaceY * (rows - 1);
}

View PopupBlackFridayEndless::Build() {
    // Lines, points and steps have separate parents, so moving a line to the front of its siblings
    // leaves the points and steps alone.
    const View chain = View().Add(View().BIND(lineParent), View().BIND(linePointParent), View().BIND(parentItem));
    return BuildFrame("uitext_event_endless_title", "uitext_event_endless_pitch", "ui/picture/chest_open",
                      ScrollDown(Column(Gap::None, chain.BIND(rectContent))).BIND(scrollRect));
}

void PopupBlackFridayEndless::Start() {
    // Scrolling stays off until AfterRunAnim.
    scrollRect->vertical = false;
    EventPopup::Start();
    ReddotBlackFridayPresenter::isOpenBlarkFridayEndless->Set(true);
    layout.itemWidth = ItemBlackFridayEndlessPresenter::size.x;
    layout.itemHeight = ItemBlackFridayEndlessPresenter::size.y;
    ShowItems();
    // The first value is skipped, so that a step leaves for a later notice and not for the value
    // already there.
    Subscribe(From(*EventController::notifyCompletePurchasedEndlessReward).Skip(1),
              [this] { AnimationMoveItems().Forget(); });
}

void PopupBlackFridayEndless::AfterRunAnim() {
    scrollRect->vertical = true;
}

void PopupBlackFridayEndless::ShowItems() {
    const EventEndlessRewardConfigItem* previous = nullptr;
    for (const auto* row :
         ConfigManager::GetConfig<EventEndlessRewardConfig>().GetItems(EventIndex::black_friday_reward)) {
        // The exchange hands over the old previous row and stores this one. It comes before the
        // continue, so a used-up row that is not shown still counts as the one before the next.
        const InputRewardBlackFridayEndless input{row, std::exchange(previous, row)};
        if (!EventController::IsCanClaimEventEndlessReward(*row)) continue;
        // Places count the steps shown, so the first open step stands at place 0 whatever its row
        // in the table.
        const Vec2 place = layout.PlaceOf(static_cast<int>(itemRects.size()));
        Node& step = AddAt(*parentItem, Make<ItemBlackFridayEndlessPresenter>(), place);
        itemRects.emplace_back(step.Require<ItemBlackFridayEndlessPresenter>())->SetData(input);
    }
    UpdateSizeContent();
    DrawLinePointItems();
    DrawLinesBetweenItems();
}

void PopupBlackFridayEndless::UpdateSizeContent() {
    // With no steps left HeightOf gives 10 - 35 = -25, hence the lower bound.
    rectContent->SetHeight(std::max(0.f, layout.HeightOf(static_cast<int>(itemRects.size()))));
}

void PopupBlackFridayEndless::DrawLinePointItems() {
    for (int place = 0; place < std::ssize(itemRects); ++place)
        linePoints.emplace_back(AddAt(*linePointParent, Icon("ui/shop/link_point", 88), layout.PlaceOf(place)));
}

void PopupBlackFridayEndless::DrawLinesBetweenItems() {
    for (int place = 1; place < std::ssize(itemRects); ++place) {
        // The line takes its length and angle from the way between two middles. Within row 0 of
        // 388 x 312 steps the way is (423, 0), at 0 degrees; from place 3 to 4 it is (0, -347), at
        // -90, so the arrow points down.
        const Vec2 from = layout.PlaceOf(place - 1), way = layout.PlaceOf(place) - from;
        // The arrow is at the line's middle, which is the gap between the two steps.
        const View line = Stack(Glyph("chevron_right", 48).Tint(Theme::gold))
                              .Background("ui/shop/link")
                              .Size(std::hypot(way.x, way.y), 56)
                              .Rotated(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
        lineImages.emplace_back(AddAt(*lineParent, line, from + way / 2))->SetAsFirstSibling();
    }
}

Task<> PopupBlackFridayEndless::AnimationMoveItems() {
    // One call does the work for all. A notice that comes during a removal raises the count and
    // returns, and the running loop takes it up: two such notices bring the count from 1 to 3, and
    // three removals follow. The count drops after a removal, not before, so it stays above zero
    // while one is under way.
    if (removalsDue++ > 0) co_return;
    for (; removalsDue > 0; --removalsDue) {
        // Notices beyond the number of steps are counted off without effect.
        if (!itemRects.empty()) co_await RemoveFirstItem();
    }
}

Task<> PopupBlackFridayEndless::RemoveFirstItem() {
    // Copied out now, since the step is gone by the time the rewards are shown.
    const auto rewards = itemRects.front()->RewardsToShow();
    co_await itemRects.front()->DestroyItem();
    itemRects.pop_front();
    // The last step has no line, so this must return before RemoveLast is called on an empty list.
    if (itemRects.empty()) {
        PopupReceviedReward::ShowReceviedReward(rewards);
        co_return ClosePopup();
    }

    // The tweens start together and last equally long, so waiting for the last one covers them
    // all.
    Tween slide;
    for (int place = 0; const auto& step : itemRects)
        slide = TweenAnchoredPosition(RectOf(step->GetNode()), layout.PlaceOf(place++), animDuration);
    UpdateSizeContent();
    // The steps move up by one place, so it is the end of the chain that falls free. Going from 5
    // steps to 4 removes the point at place 4 and the line from 3 to 4.
    RemoveLast(lineImages);
    RemoveLast(linePoints);
    co_await slide.Completion();
    PopupReceviedReward::ShowReceviedReward(rewards);
}

}  // namespace redoubt
