#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/ui/graphics/image.h"
#include "framework/localization/localized_text.h"
#include "framework/popup/base_popup.h"
#include "player/ports/dialogs.h"

namespace redoubt {

class ItemReceviedRewardPresenter : public Component {
public:
    View Build();
    void SetData(const ObjectReceviedReward& reward);

private:
    Ref<Image> image;
    Ref<Text> txtAmout;
};

/// Shows what the player has just been given. It grants nothing itself.
class PopupReceviedReward : public BasePopup {
public:
    static void ShowReceviedReward(const ObjectReceviedReward& reward);
    static void ShowReceviedReward(const std::vector<ObjectReceviedReward>& rewards);
    /// By item name. Opens nothing when there are none, or when a name is no item's, which throws.
    static void ShowReceviedReward(const OrderedMap<std::string, int>& rewards);

    /// A blank key leaves the title as it is.
    void SetData(const std::vector<ObjectReceviedReward>& rewards, const std::string& titleKey = {});
    void SetData(const ObjectReceviedReward& reward) { SetData(std::vector{reward}); }

    View Build() override;

private:
    Ref<Node> parent;
    Ref<LocalizedText> txtTitle;
};

}  // namespace redoubt
