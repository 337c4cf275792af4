#pragma once

#include <string>

#include "widgets/kit/labels.h"
#include "widgets/tabs/tab_groups.h"

namespace redoubt {

/// A `MultiTabPresenter` around any layout. The n-th `TabButton` within it shows the n-th `TabPage`; groups may nest.
///
///     Tabs(Column(Gap::Small, Row(Gap::Small, TabButton("key_a").Grow(), TabButton("key_b").Grow()),
///                 Stack(TabPage(Make<PageA>()), TabPage(Make<PageB>())).Grow())).BIND(tabs)
View Tabs(const View& layout);
/// `icon` is as for `Icon`, or empty.
View TabButton(const Caption& caption, const std::string& icon = {}, BtnLockType lock = BtnLockType::none);
/// The content's `TabSelectPresenter` is told when it is shown; it need not have one.
View TabPage(const View& content);

/// A `MultiBtnPresenter` around any layout, with the `ChoiceButton`s within it.
View Choices(const View& layout);
View ChoiceButton(const Caption& caption, const std::string& icon = {});

/// The look of both, for a group that is wired by hand. Its child "objSelect" is the amber face of the chosen one.
View SelectableButton(const Caption& caption, const std::string& icon = {});

}  // namespace redoubt
