#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/sprite.h"
#include "engine/scene/templates.h"

namespace redoubt {

/// Assets that are let go together. Each is held once, however often it is asked for.
/// A key is looked up in the catalogue and never opened as a path; one that is not there throws.
class AssetGroup {
public:
    Sprite LoadSprite(std::string_view parentPath, std::string_view assetName);
    const std::string& LoadText(std::string_view parentPath, std::string_view assetName);
    const Template& LoadTemplate(std::string_view parentPath, std::string_view assetName);
    const Template& LoadTemplate(const std::string& assetRef);

    void ReleaseGroup() { handles.clear(); }
    std::size_t Count() const { return handles.size(); }

private:
    /// `find` gives something that is false, or else dereferences to the asset.
    template <class Asset, class Find>
    const Asset& LoadAsset(const std::string& key, Find find);

    std::map<std::string, std::variant<Sprite, std::string, Template>> handles;
};

}  // namespace redoubt
