/*
 * Walks the art folder and groups its SVG files by atlas, each with its text and the parts shared
 * by its folder. Shared parts pass down from folder to subfolder, gaining markup on the way. A
 * sprite's key is its path below the art folder without the extension.
 */
#include "sources.h"

#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

// Adds to the parts inherited from the folder above: markup is appended after theirs, while a
// data-atlas replaces theirs.
SharedParts WithPartsOf(const fs::path& folder, SharedParts parts) {
    const fs::path path = folder / "_parts.svg";
    if (!fs::exists(path)) return parts;

    pugi::xml_document document;
    if (const auto parsed = document.load_file(path.c_str()); !parsed) {
        throw std::runtime_error(path.string() + ": " + parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    std::ostringstream markup;
    for (const pugi::xml_node child : root) {
        const std::string_view name = child.name();
        if (name == "defs" || name == "style") child.print(markup, "", pugi::format_raw);
    }
    parts.markup += markup.str();
    if (const auto atlas = root.attribute("data-atlas")) parts.atlas = atlas.value();
    return parts;
}

/// A file that cannot be read stays with its folder, and is reported when it is drawn.
std::string AtlasOf(const fs::path& sprite, const std::string& foldersAtlas) {
    pugi::xml_document document;
    document.load_file(sprite.c_str());
    // After a failed load the root is a null node, so the folder's atlas is returned.
    return document.document_element().attribute("data-atlas").as_string(foldersAtlas.c_str());
}

void Collect(const fs::path& folder, const std::string& keyPrefix, const SharedParts& inherited,
             std::map<std::string, std::vector<SpriteSource>>& atlases) {
    const auto parts = std::make_shared<const SharedParts>(WithPartsOf(folder, inherited));
    // The set sorts the paths. Directory order is unspecified, and another order would change the
    // fingerprint and bake the atlas again.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const std::string name = path.filename();
        // Passes over _parts.svg, and whole folders whose names begin with an underscore.
        if (name.starts_with('_')) continue;
        if (fs::is_directory(path)) {
            Collect(path, keyPrefix + name + "/", *parts, atlases);
        } else if (path.extension() == ".svg") {
            const std::string key = keyPrefix + path.stem().string();
            // Without a named atlas the top folder decides: "ui/icons/gear" goes to "ui". A key
            // without a slash is its own atlas, as find then returns npos and substr keeps
            // everything.
            const std::string atlas = AtlasOf(path, parts->atlas.empty() ? key.substr(0, key.find('/')) : parts->atlas);
            atlases[atlas].push_back({key, ReadWhole(path), parts});
        }
    }
}

}  // namespace

std::map<std::string, std::vector<SpriteSource>> CollectSources(const fs::path& folder) {
    std::map<std::string, std::vector<SpriteSource>> atlases;
    Collect(folder, "", {}, atlases);
    return atlases;
}

}  // namespace redoubt
