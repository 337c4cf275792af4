#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace redoubt {

/// A function that fills a new node with components and children, and wires their fields.
using Template = std::function<void(Node&)>;

/// Builds a child of `parent`. Its components wake only when all of it stands; a build that throws leaves nothing.
Node& Instantiate(const Template& build, Node& parent, std::string name = {});

/// The templates that data names by key.
namespace Templates {

void Register(std::string key, Template build);
/// Null for an unknown key.
const Template* Find(std::string_view key);
/// Throws for an unknown key.
const Template& Get(std::string_view key);
std::vector<std::string> Keys();
/// The new node bears the last segment of the key as its name.
Node& Instantiate(std::string_view key, Node& parent);

}  // namespace Templates
}  // namespace redoubt
