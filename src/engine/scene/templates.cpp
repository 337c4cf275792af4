/*
 * Holds templates by key and turns one into a child node. The child is attached to its parent
 * first, and the template then fills it inside a lifecycle build.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace redoubt {
namespace {

Global<std::map<std::string, Template, std::less<>>> registered;

}  // namespace

Node& Instantiate(const Template& build, Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    try {
        Lifecycle::Build([&] { build(node); });
    } catch (...) {
        // The child already hangs on the parent, so a failed build has to doom it before the error
        // goes on.
        node.Destroy();
        throw;
    }
    return node;
}

void Templates::Register(std::string key, Template build) {
    registered->insert_or_assign(std::move(key), std::move(build));
}

const Template* Templates::Find(std::string_view key) {
    const auto found = registered->find(key);
    return found == registered->end() ? nullptr : &found->second;
}

const Template& Templates::Get(std::string_view key) {
    if (const Template* found = Find(key)) return *found;
    Fail("there is no template \"{}\"", key);
}

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, build] : *registered) keys.push_back(key);
    return keys;
}

Node& Templates::Instantiate(std::string_view key, Node& parent) {
    // For "enemies/bat" the slash is at 7, so the name starts at 8: "bat". Without a slash, npos +
    // 1 wraps to 0 and the whole key is used.
    return redoubt::Instantiate(Get(key), parent, std::string(key.substr(key.rfind('/') + 1)));
}

}  // namespace redoubt
