/*
 * Turns the pages of the help dialog. The arrows change index, and its subscription runs ShowPage,
 * which builds a page on its first visit, hands the one finger to the page shown and hides the
 * arrow that would lead past an end.
 */
#include "menu/tips/popup_help.h"

#include <algorithm>

#include "menu/tips/book_views.h"
#include "widgets/overlays/finger.h"

namespace redoubt {

View PopupHelp::Build() {
    return Dialog("menu_help_title",
                  Stack(PageRoom().BIND(parentItem), Make<Finger>().BIND(finger).Hidden(),
                        PreviousPageButton().BIND(btnPrev).Hidden(), NextPageButton().BIND(btnNext).Hidden()),
                  {.width = 1408});
}

void PopupHelp::Start() {
    BasePopup::Start();
    Subscribe(btnNext->onClick, [this] { Turn(1); });
    Subscribe(btnPrev->onClick, [this] { Turn(-1); });
    finger->SetDirection(false);
}

void PopupHelp::AfterRunAnim() {
    Subscribe(index, [this](int shown) { ShowPage(shown); });
}

void PopupHelp::Turn(int pages) {
    index.Set(std::clamp(index.Get() + pages, 0, static_cast<int>(itemTemplates.size()) - 1));
}

void PopupHelp::ShowPage(int shown) {
    // Turns go one page at a time from 0, so shown is at most one past the pages built, and adding
    // a single page is enough for the lookup below.
    if (shown >= std::ssize(itemInits)) {
        ItemHelp& page = AddItem<ItemHelp>(*parentItem, itemTemplates.at(shown));
        page.SetData(CompositeFormat("setting_tutorial_{0}", shown + 1));
        itemInits.emplace_back(page);
    }
    for (const auto& page : itemInits) page->SetActive(page == itemInits[shown], *finger);
    btnNext->SetActive(shown < std::ssize(itemTemplates) - 1);
    btnPrev->SetActive(shown > 0);
}

}  // namespace redoubt
