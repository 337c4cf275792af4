/*
 * Fills one dialog in either of two ways: with an ability's icon, name and description, or with
 * the items that a shop package holds. Build puts both bodies in the same well, the description
 * visible and the reward grid hidden. The ability path leaves them like that, while the package
 * path hides the description and reveals the grid a frame later. The numbers shown come from the
 * config tables, and the ones for timed abilities also from the mode of the running battle.
 */
#include "widgets/rewards/popup_info.h"

#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/shop_configs.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "player/controllers/reward_controller.h"
#include "player/ports/running_battle.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {
namespace {

// The values go to the localized description as its parameters. An ability outside these cases
// passes none.
TextParams DescriptionParameters(const AbilityConfigItem& ability) {
    switch (ability.index) {
        case ObjectIndex::emp_bomb:
        // The debuff is stored as a fraction and passed as a percentage: 0.25 becomes 25.
        case ObjectIndex::tetempest: return {ability.GetDebuff(DebuffType::burn_dmg) * 100};
        case ObjectIndex::gas: return {ability.GetDebuff(DebuffType::stun)};
        case ObjectIndex::change_turret:
        case ObjectIndex::hero:
        case ObjectIndex::barricade:
        // The active time is looked up by game mode, so the battle is asked for its mode through
        // the port.
        case ObjectIndex::balloon: return {ability.GetActivityTimeInit(Port<RunningBattlePort>::Get().GameMode())};
        default: return {};
    }
}

OrderedMap<std::string, int> ContentsOf(const ShopConfigItem& product) {
    const auto* package = ConfigManager::GetConfig<ShopPackageConfig>().GetShopPackageConfigItem(product.index);
    if (!package) Fail("there is no package {}", product.index);

    // Each slot can stand for several item names, and each name gets the slot's count times the
    // product's: a count of 2 in a product of 3 gives 6.
    OrderedMap<std::string, int> contents;
    for (const auto& slot : package->lItem) {
        for (const std::string& name : RewardController::GetListItem(slot.index)) {
            // try_emplace keeps the first entry and reports false for a name already there, so a
            // repeated name fails instead of being summed or overwritten.
            if (!contents.try_emplace(name, slot.count * product.item_count).second)
                Fail("the package {} names {} twice", product.index, name);
        }
    }
    return contents;
}

}  // namespace

void PopupInfo::ShowAbility(std::string_view itemName) {
    const auto object = FindEnum<ObjectIndex>(itemName);
    // Two lookups can come back empty: the name may be no ObjectIndex, or that object may have no
    // row in the ability table.
    const AbilityConfigItem* ability = object ? ConfigManager::GetConfig<AbilityConfig>().GetObj(*object) : nullptr;
    if (ability) PopupManager::OpenPopup<PopupInfo>().SetData(*ability);
}

View PopupInfo::Build() {
    return Dialog(Label("uitext_common_information", TextStyle::Title).BIND(txtName),
                  Well(Column(Gap::None,
                              Row(Gap::Large, ItemSlot(Picture().BIND(imgAbility), {}, 190),
                                  Label({}).AlignText(Align::Start).Grow().BIND(txtDes))
                                  .BIND(description),
                              Make<GroupRewardInfoPresenter>().BIND(groupRewardInfoPresenter).Hidden()))
                      .Padding(Gap::Large),
                  {.closeOnOutside = true});
}

void PopupInfo::SetData(const AbilityConfigItem& ability) {
    txtName->SetKey(LocalizeHelper::GetNameAbilitySpec(ability.index));
    txtDes->SetKeyAndParameters(LocalizeHelper::GetDesAbilitySpec(ability.index), DescriptionParameters(ability));
    imgAbility->SetSprite(AssetManager::LoadAbilityIcon(EnumName(ability.index)));
}

void PopupInfo::SetData(const std::string& nameKey, const ShopConfigItem& package) {
    txtName->SetKey(nameKey);
    description->SetActive(false);
    groupRewardInfoPresenter->SetData(ContentsOf(package));
    // This does not wait: the grid is filled but still inactive when SetData returns.
    SetDataAsync().Forget();
}

Task<> PopupInfo::SetDataAsync() {
    co_await NextFrame();
    groupRewardInfoPresenter->SetActive(true);
}

}  // namespace redoubt
