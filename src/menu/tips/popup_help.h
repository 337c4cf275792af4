#pragma once

#include <vector>

#include "engine/core/observable.h"
#include "framework/popup/base_popup.h"
#include "menu/tips/help_pages.h"

namespace redoubt {

/// How to play, on a few animated pages. Each is built when it is first turned to.
class PopupHelp : public BasePopup {
public:
    explicit PopupHelp(std::vector<HelpPage> itemTemplates = HelpPages()) : itemTemplates(std::move(itemTemplates)) {}
    View Build() override;

private:
    void Start() override;
    /// The first page is built once the dialog has come to its full size.
    void AfterRunAnim() override;
    void Turn(int pages);
    void ShowPage(int shown);

    std::vector<HelpPage> itemTemplates;
    std::vector<Ref<ItemHelp>> itemInits;
    Ref<Button> btnNext, btnPrev;
    Ref<Node> parentItem;
    Ref<Finger> finger;
    Observable<int> index;
};

}  // namespace redoubt
