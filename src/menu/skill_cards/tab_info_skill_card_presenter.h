#pragma once

#include <vector>

#include "config/enums/skill_cards.h"
#include "framework/localization/text_params.h"
#include "menu/upgrades/details_panel.h"

namespace redoubt {

class LevelStars;
class Text;
struct SkillCardConfigItem;

/// Describes the selected skill card, and unlocks or raises it for stars and gold.
class TabInfoSkillCardPresenter : public DetailsPanel {
public:
    /// The numbers in a card's description: its effect at that level, and at the next.
    static TextParams GetDesParmeter(SkillCardIndex card, int level);

    View Build();
    Node& GetUnlockButton() const;

private:
    void Start() override;
    void SetData(const SkillCardConfigItem& card);
    void Refresh(const SkillCardConfigItem& card);
    void UpdateInfoBuy(SkillCardIndex card, int level, bool isOpen);
    void SetCondition(int slot, const SkillCardConfigItem& card, bool isOpen);
    void Buy();

    Ref<LocalizedText> txtPriceStar;
    Ref<Text> txtPriceGold;
    std::vector<Ref<LocalizedText>> txtCondition;
    Ref<LevelStars> stars;
};

}  // namespace redoubt
