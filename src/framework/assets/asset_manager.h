#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "framework/assets/asset_group.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// The one place that knows the key of every asset that is loaded by name: art, map tiles, label fonts, text tables
/// and templates. It records each load and lets them all go when it is destroyed, so no caller releases anything.
/// A key that the catalogue lacks throws, after its load is recorded.
class AssetManager : public SceneSingleton<AssetManager> {
public:
    static Sprite LoadSprite(std::string_view parentPath, std::string_view assetName);
    static std::string LoadText(std::string_view parentPath, std::string_view assetName);
    template <class Tile>
    static Tile LoadTile(std::string_view parentPath, std::string_view assetName) {
        return instance->assetGroup.LoadTile<Tile>(parentPath, assetName);
    }
    static FontSet LoadLabelFont(std::string_view parentPath, std::string_view assetName);
    static Template LoadTemplate(std::string_view parentPath, std::string_view assetName);
    static Template LoadTemplate(const std::string& assetRef);
    /// Puts a template that code builds into the catalogue under its folder and name, unless one is there already.
    static void ProvideTemplate(std::string_view parentPath, std::string_view assetName, Template build);

    /// The ground, roads and townhall of a map theme.
    template <class Tile, Enum Theme>
    static Tile LoadTileByType(Theme theme) {
        return LoadTile<Tile>(tileFolder, TileName(theme));
    }
    /// What covers the units that pass through a theme's townhalls and landing zones.
    template <class Tile, Enum Theme>
    static Tile LoadOverlayTile(Theme theme) {
        return LoadTile<Tile>(overlayTileFolder, OverlayTileName(theme));
    }
    /// The keys under which the catalogue files a theme's tiles.
    template <Enum Theme>
    static std::string TileKeyByType(Theme theme) {
        return AssetGroup::Key(tileFolder, TileName(theme), AssetGroup::tileExtension);
    }
    template <Enum Theme>
    static std::string OverlayTileKey(Theme theme) {
        return AssetGroup::Key(overlayTileFolder, OverlayTileName(theme), AssetGroup::tileExtension);
    }

    static Sprite LoadAbilityIcon(std::string_view name);
    /// "gold", "energy" or an ability.
    static Sprite LoadItemIcon(std::string_view name);
    /// By the turret's class.
    template <Enum Class>
    static Sprite LoadTowerClassIcon(Class type) {
        return LoadSprite("ui-sprite/tower-class-icon", EnumName(type));
    }
    /// By the turret's kind and level.
    template <Enum Turret>
    static Sprite LoadIconTurret(Turret index) {
        return LoadSprite("ui-sprite/tower-avatar", EnumName(index));
    }
    template <Enum Stat>
    static Sprite LoadIconStat(Stat stat) {
        return LoadSprite("ui-sprite/tower-stat", EnumName(stat));
    }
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

    static Template LoadTip(std::string_view name);
    static Template LoadSceneObj(std::string_view name);

    AssetGroup assetGroup;

private:
    static constexpr std::string_view tileFolder = "tile";
    static constexpr std::string_view overlayTileFolder = "tile/main-base";
    template <Enum Theme>
    static std::string TileName(Theme theme) {
        return fmt::format("map-tile-{}", EnumName(theme));
    }
    template <Enum Theme>
    static std::string OverlayTileName(Theme theme) {
        return fmt::format("overlay-tile-{}", EnumName(theme));
    }

    void OnDestroy() override;
};

}  // namespace redoubt
