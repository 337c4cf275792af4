#pragma once

#include <string>

#include "framework/assets/asset_manager.h"

namespace redoubt {

/// Builds a template of the "scene-object" folder under its node, on its first frame.
class SceneObjSpawner : public Component {
public:
    explicit SceneObjSpawner(std::string templateName) : templateName(std::move(templateName)) {}

private:
    void Start() override { Instantiate(AssetManager::LoadSceneObj(templateName), GetNode(), templateName); }

    std::string templateName;
};

}  // namespace redoubt
