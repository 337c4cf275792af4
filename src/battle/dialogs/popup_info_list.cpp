/*
 * Fills a two-column scrolling grid with one row for each card, showing its icon, its name and its
 * percentage. Build binds the grid and its scroll area, SetData then appends the rows in the map's
 * own order, so it needs Build to have run. Scrolling is locked in Start and unlocked in
 * AfterRunAnim.
 */
#include "battle/dialogs/popup_info_list.h"

#include <fmt/format.h>

#include "battle/hud/random/card_face.h"
#include "framework/assets/asset_manager.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

class ItemInfoListPresenter : public Component {
public:
    View Build() {
        return Card(Row(Gap::Medium, Icon("", 84).BIND(imgCard), Label("").AlignText(Align::Start).BIND(txtName).Grow(),
                        Value().BIND(txtRate)));
    }

    void SetData(ObjectIndex objectIndex, float rate) {
        // The mirror card loads its icon by name from the colour icons, and the other cards go
        // through CardIcon.
        const bool isMirror = objectIndex == ObjectIndex::card_mirror;
        imgCard->SetSprite(isMirror ? AssetManager::LoadIconColorFul("icon-mirror") : CardIcon(objectIndex));
        txtName->SetKey(LocalizeHelper::GetNameCardForInfo(objectIndex));
        // Seven significant digits, all that a float holds, so that a share of 30 does not read 30.000002.
        txtRate->SetText(fmt::format("{:.7g}%", rate));
    }

private:
    Ref<Image> imgCard;
    Ref<LocalizedText> txtName;
    Ref<Text> txtRate;
};

}  // namespace

View PopupInfoList::Build() {
    return Dialog("uitext_random_mode_random_box_rates_title",
                  Column(Gap::Medium, Label("uitext_random_mode_random_box_rates_desc", TextStyle::Note),
                         Well(ScrollDown(Grid(2, Gap::Small).BIND(parent)).BIND(scrollRect)).Grow()),
                  {.width = 1360, .height = 750, .closeOnOutside = true});
}

void PopupInfoList::SetData(const OrderedMap<ObjectIndex, float>& dictData) {
    // Rows are added and none are cleared, so a second call would leave the first call's rows
    // above the new ones.
    for (const auto& [card, rate] : dictData) AddItem<ItemInfoListPresenter>(*parent).SetData(card, rate);
}

void PopupInfoList::Start() {
    // Locked ahead of BasePopup::Start, so that AfterRunAnim has the last word even if it is
    // reached from there.
    scrollRect->vertical = false;
    BasePopup::Start();
}

void PopupInfoList::AfterRunAnim() {
    scrollRect->vertical = true;
}

}  // namespace redoubt
