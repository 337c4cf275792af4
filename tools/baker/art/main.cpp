// Bakes a folder of SVG sprites into atlas pages. An atlas is baked only if the cache has none of the same sources.

#include <glib.h>

#include <atomic>
#include <functional>
#include <future>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/assets/atlas_format.h"
#include "files.h"
#include "pages.h"

namespace redoubt {
namespace {

namespace fs = std::filesystem;

/// Change it with anything that changes what the same sources bake to.
constexpr std::string_view bakerVersion = "1";

// Workers draw the next index from a shared counter, so a slow job holds up just its own worker.
// Jobs run at the same time and in no fixed order, so each may write only to what belongs to its
// index.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, and at least one worker is needed.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    }
    // get rethrows a job's exception here. The remaining futures then wait for their threads as
    // the vector is destroyed, before the counter they refer to goes away.
    for (auto& worker : workers) worker.get();
}

// Names an atlas by its content: a changed key, source, shared markup or baker version gives
// another name and so a new bake. The order of the sources counts too.
std::string Fingerprint(const std::vector<SpriteSource>& sources) {
    std::string everything(bakerVersion);
    for (const SpriteSource& source : sources)
        everything += '\0' + source.key + '\0' + source.svg + source.parts->markup;
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, everything.data(), gssize(everything.size())), g_free);
    return {digest.get(), 16};
}

/// The index is written last: where it exists, its pages do.
void Bake(const std::vector<SpriteSource>& sources, const std::string& name, const fs::path& cache) {
    // Sized before the jobs start, so each fills its own slot without a lock. The pages point into
    // this vector, so it must not grow after Pack.
    std::vector<Picture> pictures(sources.size());
    InParallel(sources.size(), [&](std::size_t i) {
        try {
            pictures[i] = Rasterize(sources[i]);
        } catch (const std::exception& error) {
            throw std::runtime_error(sources[i].key + ".svg: " + error.what());
        }
    });

    const std::vector<Page> pages = Pack(pictures);
    const auto fileName = [&](std::size_t page) { return name + "-" + std::to_string(page) + ".page"; };
    InParallel(pages.size(), [&](std::size_t i) { WriteWhole(cache / fileName(i), Encode(pages[i])); });

    std::string index;
    for (std::size_t i = 0; i < pages.size(); ++i) index += Describe(pages[i], fileName(i));
    WriteWhole(cache / (name + ".txt"), index);
}

std::set<std::string> PagesListedIn(const std::string& index) {
    std::set<std::string> pages;
    std::istringstream lines(index);
    // Takes the first two words of a line and drops the rest: "page ui-0.page 512 256 0" yields
    // ui-0.page.
    for (std::string kind, name, rest; lines >> kind >> name && std::getline(lines, rest);) {
        if (kind == "page") pages.insert(name);
    }
    return pages;
}

// Pages are copied before the index that names them, and old ones are removed after it, so the
// published index does not name a page that has yet to arrive.
void Publish(const std::string& index, const fs::path& cache, const fs::path& output) {
    const std::set<std::string> pages = PagesListedIn(index);
    for (const std::string& page : pages) {
        // A page's name carries its atlas's fingerprint, so one that is already there need not be
        // copied again.
        if (!fs::exists(output / page)) WriteWhole(output / page, ReadWhole(cache / page));
    }
    WriteWhole(output / atlas_format::indexFile, index);
    // The listing is copied into a vector first, because files are removed during the loop.
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(output), {})) {
        if (file.extension() == ".page" && !pages.contains(file.filename())) fs::remove(file);
    }
}

void BakeAll(const fs::path& art, const fs::path& cache, const fs::path& output) {
    fs::create_directories(cache);
    fs::create_directories(output);
    std::string index;
    for (const auto& [atlas, sources] : CollectSources(art)) {
        const std::string name = atlas + "-" + Fingerprint(sources);
        // A bake that broke off has left no index, so it is done again here.
        if (!fs::exists(cache / (name + ".txt"))) Bake(sources, name, cache);
        index += ReadWhole(cache / (name + ".txt"));
    }
    Publish(index, cache, output);
}

}  // namespace
}  // namespace redoubt

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: redoubt-bake-art ART_FOLDER CACHE_FOLDER DATA_FOLDER\n";
        return 2;
    }
    try {
        redoubt::BakeAll(argv[1], argv[2], std::filesystem::path(argv[3]) / redoubt::atlas_format::folderName);
    } catch (const std::exception& error) {
        std::cerr << "redoubt-bake-art: " << error.what() << '\n';
        return 1;
    }
}
