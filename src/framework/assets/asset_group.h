#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"
#include "engine/text/fonts.h"

namespace redoubt {

/// How the catalogue gives an asset of one kind for its key, extension and all: a `static std::optional<Asset>
/// Find(std::string_view key)`. A floor that brings a kind of its own specialises this beside that kind.
/// A key is only ever looked up, never opened as a path, so it may come from anywhere.
template <class Asset>
struct AssetSource;

template <>
struct AssetSource<Sprite> {
    static std::optional<Sprite> Find(std::string_view key);
};

/// A text table.
template <>
struct AssetSource<std::string> {
    static std::optional<std::string> Find(std::string_view key);
};

/// A label font.
template <>
struct AssetSource<FontSet> {
    static std::optional<FontSet> Find(std::string_view key);
};

/// An object template.
template <>
struct AssetSource<Template> {
    static std::optional<Template> Find(std::string_view key);
};

/// One load: what was asked for, and what came of it. No asset when the catalogue lacked the key.
struct AssetHandle {
    std::string key;
    std::shared_ptr<const void> asset;
};

/// The loads that are let go together, each recorded as it is made: a key loaded twice is held twice, and one that the
/// catalogue lacks is recorded before the load throws.
class AssetGroup {
public:
    /// Every other loader ends here.
    template <class Asset>
    Asset LoadAsset(const std::string& key) {
        std::optional<Asset> found = AssetSource<Asset>::Find(key);
        AssetHandle& handle = handles.emplace_back(AssetHandle{key, nullptr});
        if (!found) ThrowMissing(key);
        handle.asset = std::make_shared<const Asset>(std::move(*found));
        return *static_cast<const Asset*>(handle.asset.get());
    }

    Sprite LoadSprite(std::string_view parentPath, std::string_view assetName);
    std::string LoadText(std::string_view parentPath, std::string_view assetName);
    /// A map's art, whose kind belongs to the floor that draws maps.
    template <class Tile>
    Tile LoadTile(std::string_view parentPath, std::string_view assetName) {
        return LoadAsset<Tile>(Key(parentPath, assetName, tileExtension));
    }
    FontSet LoadLabelFont(std::string_view parentPath, std::string_view assetName);
    Template LoadTemplate(std::string_view parentPath, std::string_view assetName);
    Template LoadTemplate(const std::string& assetRef);

    /// In the order of loading.
    void ReleaseGroup();
    const std::vector<AssetHandle>& Handles() const { return handles; }

    static constexpr std::string_view spriteExtension = ".png";
    static constexpr std::string_view textExtension = ".txt";
    static constexpr std::string_view tileExtension = ".asset";
    static constexpr std::string_view labelFontExtension = ".asset";
    /// Templates are registered under their bare keys.
    static constexpr std::string_view templateExtension = "";

    static std::string Key(std::string_view parentPath, std::string_view assetName, std::string_view extension);

private:
    [[noreturn]] static void ThrowMissing(const std::string& key);

    std::vector<AssetHandle> handles;
};

}  // namespace redoubt
