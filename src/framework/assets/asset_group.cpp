/*
 * Builds catalogue keys from folder, name and extension, and looks them up by asset type. The Find
 * functions answer a miss with an empty optional; LoadAsset records the attempt and turns the miss
 * into a throw through ThrowMissing.
 */
#include "framework/assets/asset_group.h"

#include <fmt/format.h>

#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

constexpr std::string_view fontFolder = "localization/font/";

/// What is left of `key` between a prefix and a suffix that it must have.
std::optional<std::string_view> Between(std::string_view key, std::string_view prefix, std::string_view suffix) {
    // The length test keeps prefix and suffix from overlapping: "abc" starts with "ab" and ends
    // with "bc", but is too short for both, and cutting both off would run past its end.
    if (!key.starts_with(prefix) || !key.ends_with(suffix) || key.size() < prefix.size() + suffix.size())
        return std::nullopt;
    key.remove_prefix(prefix.size());
    key.remove_suffix(suffix.size());
    return key;
}

}  // namespace

std::optional<Sprite> AssetSource<Sprite>::Find(std::string_view key) {
    // Sprites are found without their extension, so a key that does not end in it is a miss before
    // any lookup.
    const auto name = Between(key, "", AssetGroup::spriteExtension);
    const Sprite sprite = name ? Sprite::Find(*name) : Sprite();
    return sprite ? std::optional(sprite) : std::nullopt;
}

std::optional<std::string> AssetSource<std::string>::Find(std::string_view key) {
    return Catalogue::FindText(key);
}

std::optional<FontSet> AssetSource<FontSet>::Find(std::string_view key) {
    // Only the part between folder and extension has to name a FontSet value.
    const auto name = Between(key, fontFolder, AssetGroup::labelFontExtension);
    return name ? FindEnum<FontSet>(*name) : std::nullopt;
}

std::optional<Template> AssetSource<Template>::Find(std::string_view key) {
    const Template* found = Templates::Find(key);
    return found ? std::optional(*found) : std::nullopt;
}

std::string AssetGroup::Key(std::string_view parentPath, std::string_view assetName, std::string_view extension) {
    // The slash is put in even when the parent path is empty. "tile", "map-tile-x" and ".asset"
    // give "tile/map-tile-x.asset".
    return fmt::format("{}/{}{}", parentPath, assetName, extension);
}

Sprite AssetGroup::LoadSprite(std::string_view parentPath, std::string_view assetName) {
    return LoadAsset<Sprite>(Key(parentPath, assetName, spriteExtension));
}

std::string AssetGroup::LoadText(std::string_view parentPath, std::string_view assetName) {
    return LoadAsset<std::string>(Key(parentPath, assetName, textExtension));
}

FontSet AssetGroup::LoadLabelFont(std::string_view parentPath, std::string_view assetName) {
    return LoadAsset<FontSet>(Key(parentPath, assetName, labelFontExtension));
}

Template AssetGroup::LoadTemplate(std::string_view parentPath, std::string_view assetName) {
    return LoadTemplate(Key(parentPath, assetName, templateExtension));
}

Template AssetGroup::LoadTemplate(const std::string& assetRef) {
    return LoadAsset<Template>(assetRef);
}

void AssetGroup::ReleaseGroup() {
    // Resetting one by one fixes the order of release, which clear() alone does not promise.
    // Callers keep the copies that LoadAsset returned.
    for (AssetHandle& handle : handles) handle.asset.reset();
    handles.clear();
}

void AssetGroup::ThrowMissing(const std::string& key) {
    Fail("there is no asset \"{}\"", key);
}

}  // namespace redoubt
