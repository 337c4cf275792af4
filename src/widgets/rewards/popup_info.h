#pragma once

#include <string>

#include "engine/core/task.h"
#include "framework/localization/localized_text.h"
#include "framework/popup/base_popup.h"
#include "widgets/rewards/reward_info.h"

namespace redoubt {

struct AbilityConfigItem;
struct ShopConfigItem;

/// Explains an ability, or lists what a package holds.
class PopupInfo : public BasePopup {
public:
    /// Explains the item of that name. It opens nothing for a name that is no ability's.
    static void ShowAbility(std::string_view itemName);

    void SetData(const AbilityConfigItem& ability);
    /// Throws for a package that is not in the tables or names an item twice.
    void SetData(const std::string& nameKey, const ShopConfigItem& package);

    View Build() override;

private:
    Task<> SetDataAsync();

    Ref<LocalizedText> txtName, txtDes;
    Ref<Image> imgAbility;
    Ref<Node> description;
    Ref<GroupRewardInfoPresenter> groupRewardInfoPresenter;
};

}  // namespace redoubt
