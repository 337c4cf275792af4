#pragma once

#include <functional>
#include <string>
#include "engine/core/ordered_map.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class LocalizedText;
class Text;

/// One figure of progress, on both sides.
struct RowData {
    std::string name;  ///< A text key.
    int serverVal = 0;
    int localVal = 0;
};

class ItemRowChooseDataPresenter : public Component {
public:
    View Build();
    void SetData(const RowData& rowData);

private:
    Ref<LocalizedText> txtName;
    Ref<Text> txtServerVal, txtLocalVal;
};

/// Compares the cloud copy with the local saves, and lets the player keep one. Closed without a choice, it runs
/// `onDismiss` instead: left undecided, the next upload would decide.
class PopupChooseData : public BasePopup {
public:
    using Action = std::function<void()>;
    using Models = OrderedMap<std::string, std::string>;

    static void OpenChooseData(const Models& dicModel, Action onServer, Action onLocal, Action onDismiss = {});
    void SetData(const Models& dicModel, Action onServer, Action onLocal);
    View Build() override;

private:
    void Start() override;
    void OnClosePopup(bool isRunAnim) override;
    void Choose(const Action& action);

    Ref<Node> parentRow;
    Ref<Button> btnChooseServer, btnChooseLocal;
    Action onCallbackServer, onCallbackLocal, onDismiss;
    bool isChosen = false;
};

}  // namespace redoubt
