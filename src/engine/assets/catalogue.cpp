/*
 * Reads the packaged folder's sprite index and file list, and answers lookups by key from them.
 * Each list is built on its first use and kept in a sorted map for the rest of the run, so later
 * changes on disk go unseen. Sprites of one page share a single Texture that holds just its size
 * and source path here, while texts are read from disk at each request.
 */
#include "engine/assets/catalogue.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/assets/atlas_format.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

// `std::less<>` lets a string_view be looked up without making a string. KeysOf also relies on the
// sorted order.
template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

std::istream& operator>>(std::istream& in, Vec2& v) {
    return in >> v.x >> v.y;
}

std::shared_ptr<Texture> ReadPage(std::istream& index, const fs::path& folder) {
    auto page = std::make_shared<Texture>();
    std::string file;
    index >> file >> page->size.x >> page->size.y >> page->repeats;
    page->source = folder / file;
    return page;
}

Sprite ReadSprite(std::istream& index, const std::shared_ptr<Texture>& page) {
    auto sprite = std::make_shared<SpriteData>();
    Vec2 corner, extent;
    Insets& slice = sprite->slice;
    index >> std::quoted(sprite->key) >> corner >> extent >> sprite->size >> sprite->pivot;
    index >> slice.left >> slice.top >> slice.right >> slice.bottom >> sprite->opaque;
    sprite->texture = page;
    // Texels count down from the top, so the bottom-left corner has the larger y. On a 256 by 256
    // page, corner (64, 32) with extent (128, 64) gives uvMin (0.25, 0.375) and uvMax (0.75,
    // 0.125).
    sprite->uvMin = (corner + Vec2{0, extent.y}) / Vec2(page->size);
    sprite->uvMax = (corner + Vec2{extent.x, 0}) / Vec2(page->size);
    return Sprite(std::move(sprite));
}

ByKey<Sprite> ReadSprites() {
    const fs::path folder = Application::PackagedFolder() / atlas_format::folderName;
    std::ifstream index(folder / atlas_format::indexFile);
    ByKey<Sprite> sprites;
    std::shared_ptr<Texture> page;
    for (std::string kind; index >> kind;) {
        if (kind == "page") {
            // A sprite belongs to the page last read, and one that comes before any page is not
            // stored. If a field cannot be parsed the stream fails, which drops that sprite and
            // ends the loop.
            page = ReadPage(index, folder);
        } else if (const Sprite sprite = page ? ReadSprite(index, page) : Sprite(); sprite && index) {
            // With a duplicate key, the first entry stays.
            sprites.emplace(sprite->key, sprite);
        }
    }
    // A complete read stops at the end of the file. An index that did not open, or that broke off
    // midway, stops without reaching it; the sprites read until then are still used.
    if (!index.eof()) Log::Error("the list of pictures in {} is missing or damaged", folder.string());
    return sprites;
}

ByKey<fs::path> ListFiles() {
    const fs::path& folder = Application::PackagedFolder();
    ByKey<fs::path> files;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, noFolder)) {
        if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(folder).generic_string(), entry);
    }
    return files;
}

const ByKey<Sprite>& Sprites() {
    static const ByKey<Sprite> sprites = ReadSprites();
    return sprites;
}

const ByKey<fs::path>& Files() {
    static const ByKey<fs::path> files = ListFiles();
    return files;
}

template <class T>
std::vector<std::string> KeysOf(const ByKey<T>& entries, std::string_view prefix) {
    std::vector<std::string> keys;
    // Keys with a common prefix stand together in the map, so the walk starts at the first
    // candidate and stops at the first mismatch. An empty prefix gives every key.
    for (auto at = entries.lower_bound(prefix); at != entries.end() && at->first.starts_with(prefix); ++at) {
        keys.push_back(at->first);
    }
    return keys;
}

}  // namespace

Sprite Catalogue::FindSprite(std::string_view key) {
    const auto found = Sprites().find(key);
    return found == Sprites().end() ? Sprite() : found->second;
}

std::vector<Sprite> Catalogue::Frames(std::string_view prefix) {
    std::vector<std::string> keys = SpriteKeys(prefix);
    std::erase_if(keys, [prefix](const std::string& key) {
        // The bare prefix needs its own test, since an empty remainder has no character that is
        // not a digit.
        return key == prefix || key.find_first_not_of("0123456789", prefix.size()) != key.npos;
    });
    // Alphabetical order puts "blast_10" before "blast_2". Sorting by length moves the shorter key
    // forward, and a stable sort leaves keys of equal length as they were.
    std::ranges::stable_sort(keys, {}, &std::string::size);
    return {keys.begin(), keys.end()};
}

std::vector<std::string> Catalogue::SpriteKeys(std::string_view prefix) {
    return KeysOf(Sprites(), prefix);
}

std::optional<std::string> Catalogue::FindText(std::string_view key) {
    const auto found = Files().find(key);
    if (found == Files().end()) return std::nullopt;
    std::ifstream file(found->second, std::ios::binary);
    // A listed file that can no longer be opened counts as an unknown key.
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Catalogue::TextKeys(std::string_view prefix) {
    return KeysOf(Files(), prefix);
}

}  // namespace redoubt
