#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/templates.h"

/// A scene is a named template, built directly under the root of the tree.
namespace redoubt::Scenes {

void Register(std::string name, Template build);
bool IsRegistered(std::string_view name);

/// At the frame's end destroys every loaded scene, and then builds this one. Throws for an unknown name.
void Load(std::string_view name);
/// Builds a scene beside the loaded ones, at once.
Node& LoadAdditive(std::string_view name);
void Unload(std::string_view name);
/// Moves a node out of its scene, so that it survives loads.
void KeepAlive(Node& node);

/// The node of the scene last loaded by `Load`; a nameless, empty one before the first.
Node& Active();
const std::string& ActiveName();
/// The parent of all scenes and of the nodes that are kept alive.
Node& Root();
/// Gives the name of each scene once it has been built.
Signal<std::string>& OnLoaded();

/// For the frame loop.
void ApplyPendingLoad();
void DestroyAll();

}  // namespace redoubt::Scenes
