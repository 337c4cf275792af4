/*
 * Builds the views for tabs and choices, and registers each button or page with its group while
 * the view is being built. Grouped puts the group component on an outer node before the layout
 * runs, so that members can climb to it from their own nodes. Buttons and pages are paired purely
 * by the order in which they are built.
 */
#include "widgets/tabs/tab_views.h"

#include "engine/core/log.h"
#include "widgets/kit/buttons.h"
#include "widgets/kit/surfaces.h"

namespace redoubt {
namespace {

// The button gives its mark this name and the registration looks it up by the same one.
constexpr const char* markName = "objSelect";

template <class Group>
View Grouped(const View& layout) {
    // The group comes first, for its members to find.
    return View().With<Group>().Then(layout);
}

template <class Group>
Group& GroupAround(const Node& member) {
    // The search starts at the parent, so a page whose own node carries a nested group still
    // registers with the group outside it.
    Group* group = member.Parent()->GetInParents<Group>();
    if (!group) Fail("{} is not within a {}", member.Path(), TypeName<Group>());
    return *group;
}

/// The first tab that lacks this part yet.
template <class Part>
MultiTabItemCfg& NextTabWithout(Ref<Part> MultiTabItemCfg::* part, const Node& member) {
    auto& tabs = GroupAround<MultiTabPresenter>(member).lItems;
    // Two buttons followed by two pages first append tabs 0 and 1; the pages then find the same
    // two tabs lacking content and fill them in turn. The returned reference holds only until the
    // list next grows.
    const auto found = std::ranges::find_if(tabs, [part](const MultiTabItemCfg& tab) { return !(tab.*part); });
    return found != tabs.end() ? *found : tabs.emplace_back();
}

}  // namespace

View SelectableButton(const Caption& caption, const std::string& icon) {
    const View mark = View().Background(TonedSprite("button", Tone::amber)).Fill().Name(markName).Hidden();
    const Views picture = icon.empty() ? Views() : Views{Icon(icon, 68)};
    return TonedButton(Tone::slate, mark)
        .Add(picture, caption.In(TextStyle::Button))
        .Padding({24, 2, 24, 14})
        .MinSize(Theme::touchSize, 100);
}

View Tabs(const View& layout) {
    return Grouped<MultiTabPresenter>(layout);
}

View TabButton(const Caption& caption, const std::string& icon, BtnLockType lock) {
    return SelectableButton(caption, icon).Then([lock](Node& node) {
        MultiTabItemCfg& tab = NextTabWithout(&MultiTabItemCfg::btnSelect, node);
        // The whole entry is replaced, so content registered by an earlier page is carried over.
        tab = {node.Require<Button>(), node.Find(markName), tab.tabSelect, lock};
    });
}

View TabPage(const View& content) {
    return content.Hidden().Then([](Node& node) {
        // Plain content gets a base presenter here, because SelectTab passes over a tab whose
        // tabSelect is null.
        NextTabWithout(&MultiTabItemCfg::tabSelect, node).tabSelect = node.GetOrAdd<TabSelectPresenter>();
    });
}

View Choices(const View& layout) {
    return Grouped<MultiBtnPresenter>(layout);
}

View ChoiceButton(const Caption& caption, const std::string& icon) {
    return SelectableButton(caption, icon).Then([](Node& node) {
        GroupAround<MultiBtnPresenter>(node).lItems.push_back({node.Require<Button>(), node.Find(markName)});
    });
}

}  // namespace redoubt
