#include "framework/assets/asset_group.h"

#include <optional>

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"

namespace redoubt {

template <class Asset, class Find>
const Asset& AssetGroup::LoadAsset(const std::string& key, Find find) {
    auto held = handles.find(key);
    if (held == handles.end()) {
        const auto asset = find();
        if (!asset) Fail("there is no asset \"{}\"", key);
        held = handles.emplace(key, *asset).first;
    }
    return std::get<Asset>(held->second);
}

Sprite AssetGroup::LoadSprite(std::string_view parentPath, std::string_view assetName) {
    const std::string name = fmt::format("{}/{}", parentPath, assetName);
    return LoadAsset<Sprite>(name + ".png", [&] {
        const Sprite sprite = Catalogue::FindSprite(name);
        return sprite ? std::optional(sprite) : std::nullopt;
    });
}

const std::string& AssetGroup::LoadText(std::string_view parentPath, std::string_view assetName) {
    const std::string key = fmt::format("{}/{}.txt", parentPath, assetName);
    return LoadAsset<std::string>(key, [&] { return Catalogue::FindText(key); });
}

const Template& AssetGroup::LoadTemplate(std::string_view parentPath, std::string_view assetName) {
    return LoadTemplate(fmt::format("{}/{}", parentPath, assetName));
}

const Template& AssetGroup::LoadTemplate(const std::string& assetRef) {
    return LoadAsset<Template>(assetRef, [&] { return Templates::Find(assetRef); });
}

}  // namespace redoubt
