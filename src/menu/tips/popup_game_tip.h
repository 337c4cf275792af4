#pragma once

#include <string>
#include <vector>

#include "config/enums/screens.h"
#include "engine/core/observable.h"
#include "framework/popup/base_popup.h"

namespace redoubt {

class LocalizedText;
class Text;
struct GameTipConfigItem;

/// The book of tips: a page for each row of the tip table, and a tab for each of its categories.
class PopupGameTip : public BasePopup {
public:
    View Build() override;

private:
    struct ObjTip {
        int noTip;
        Ref<Node> layoutTip;
    };

    void Start() override;
    void TurnTo(int index);
    void ShowTip(int index);
    void SetDes(const GameTipConfigItem& gameTipCfg);
    /// Null, and logged, for a page that does not exist.
    static Template LoadTip(const std::string& resource);

    /// In the order of `CategoryGameTipType`.
    std::vector<Ref<Button>> categoryButtons;
    Ref<Button> btnNext, btnPrev;
    Ref<Text> txtNo;
    Ref<LocalizedText> txtDes;
    Ref<Node> parentTip;
    Observable<int> indexRx;
    /// The pages visited so far.
    std::vector<ObjTip> lLayoutTip;
};

}  // namespace redoubt
