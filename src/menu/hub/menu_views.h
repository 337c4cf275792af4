#pragma once

// Views that several of the menu's tabs share.

#include <functional>
#include <string>

#include "widgets/kit.h"

namespace redoubt {

/// The head of a panel: a strip of an illustration, with an icon and a title at its left.
View TitleBanner(const std::string& picture, const std::string& icon, const std::string& titleKey);

/// A tab with a list at the left and, wider, a map at the right.
View SplitPage(const View& list, const View& map);

/// As `Make`, for a component whose layout has a place for a view of its owner's.
template <class T>
View MakeAround(const View& inner) {
    return View([inner](Node& node) { node.Add<T>().Build(inner)(node); });
}

/// The green button that enters a battle.
View StartButton();

/// 125 seconds are "02:05".
std::string CountdownText(std::int64_t seconds);

/// A padlock on the corner of a tab's button for as long as its feature is not open.
View TabLock(std::function<bool()> isOpen);

/// Gives a view a red dot, and the rule that lights it. `configure` sets the rule's fields.
template <class Rule>
View WithRedDot(const View& view, std::function<void(Rule&)> configure = {}) {
    return view.Then([configure](Node& node) {
        Rule& rule = node.Add<Rule>();
        rule.img = RedDot().Name("redDot").Hidden().AddTo(node);
        if (configure) configure(rule);
    });
}

}  // namespace redoubt
