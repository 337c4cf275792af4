#pragma once

#include <string_view>

#include "config/enums/upgrades.h"
#include "framework/assets/asset_group.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// Knows the key of every picture and template that data chooses, and holds what was loaded until the game reloads.
/// A key that the catalogue lacks throws.
class AssetManager : public SceneSingleton<AssetManager> {
public:
    static Sprite LoadSprite(std::string_view parentPath, std::string_view assetName);
    static const std::string& LoadText(std::string_view parentPath, std::string_view assetName);
    static const Template& LoadTemplate(std::string_view parentPath, std::string_view assetName);
    static const Template& LoadTemplate(const std::string& assetRef);

    static Sprite LoadAbilityIcon(std::string_view name);
    /// "gold", "energy" or an ability.
    static Sprite LoadItemIcon(std::string_view name);
    static Sprite LoadTowerClassIcon(ObjectType type);
    static Sprite LoadIconTurret(ObjectIndex index);
    static Sprite LoadIconStat(UpgradeType stat);
    static Sprite LoadIconColorFul(std::string_view name);
    static Sprite LoadSkillCardIcon(std::string_view name);
    static Sprite LoadBlackFridayIcon(std::string_view name);
    /// A heap of gold that grows with its number.
    static Sprite LoadIconGold(int number);
    static Sprite LoadIconGold(std::string_view name);

    /// The code comes from other players: one without a flag gets a neutral one. Throws for an empty code.
    static Sprite LoadFlag(std::string_view currencyCode);
    static Sprite LoadRankBackground(int rank);
    /// Throws below the top three.
    static Sprite LoadRankIcon(int rank);

    static const Template& LoadTip(std::string_view name);
    static const Template& LoadSceneObj(std::string_view name);

private:
    void OnDestroy() override;

    AssetGroup assetGroup;
};

}  // namespace redoubt
