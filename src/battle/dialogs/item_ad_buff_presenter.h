#pragma once

#include "config/enums/modes.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class CanvasGroup;
class LocalizedText;
class View;
struct AdBuffModelItem;

/// The card of a buff that ads give: what it does, how many the player holds, and why no other can be had just now.
/// It starts no ad and grants nothing. It needs a running battle.
class ItemAdBuffPresenter : public Component {
public:
    explicit ItemAdBuffPresenter(AdBuffType type) : type(type) {}
    View Build();

private:
    void Start() override;
    bool IsGoldBuff() const { return type == AdBuffType::buff_gold_kill_object; }
    bool IsAtDailyLimit(const AdBuffModelItem& buff) const;
    void ExplainRefusal(const AdBuffModelItem& buff) const;

    AdBuffType type;
    Ref<LocalizedText> txtName, txtDailyLimit, txtOwned;
    Ref<CanvasGroup> grayscaleBtn;
    Ref<Button> btnWatchAd;
};

}  // namespace redoubt
