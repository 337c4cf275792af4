/*
 * Pack arranges pictures on pages, Encode turns a page into a compressed file with a chain of
 * halved levels, and Describe writes the index lines that locate its sprites. Shared pages are
 * laid out in whole blocks, while a picture with a page to itself fills it exactly, without a
 * margin. Pages hold pointers to the pictures, which therefore have to outlive them.
 */
#include "pages.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "engine/assets/atlas_format.h"

namespace redoubt {
namespace {

/// One texel of the smallest level. Pictures lie on this grid within a margin as wide, so no level mixes neighbours.
constexpr int block = 1 << (atlas_format::levelCount - 1);
constexpr int pageBlocks = 2048 / block;
// A picture of this extent must still fit an empty page with its margins, or the loop in Pack
// would never end.
constexpr int largestSharedExtent = 1500;
constexpr int compressionLevel = 3;

// Rounds up to whole blocks and adds a margin block on either side. With blocks of 8, an extent of
// 20 takes 3 + 2 = 5.
int BlocksFor(int extent) {
    return (extent + block - 1) / block + 2;
}

/// Moves as many of the waiting pictures as fit onto a new page.
Page FillPage(std::vector<stbrp_rect>& waiting, const std::vector<Picture>& pictures) {
    stbrp_context packer;
    // One node for each column of the grid, the number with which stb_rect_pack is sure not to run
    // out of them.
    std::vector<stbrp_node> nodes(pageBlocks);
    stbrp_init_target(&packer, pageBlocks, pageBlocks, nodes.data(), int(nodes.size()));
    stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));

    Page page;
    for (const stbrp_rect& cell : waiting) {
        if (!cell.was_packed) continue;
        // The picture starts one block inside its cell, after the margin. The cell's id leads back
        // to the picture, whatever order the packer leaves.
        page.placements.push_back({&pictures[cell.id], (cell.x + 1) * block, (cell.y + 1) * block});
        // The page grows only as far as its cells reach, so a sparse last page stays small.
        page.width = std::max(page.width, (cell.x + cell.w) * block);
        page.height = std::max(page.height, (cell.y + cell.h) * block);
    }
    std::erase_if(waiting, [](const stbrp_rect& cell) { return cell.was_packed; });
    return page;
}

/// Each picture's edge is drawn out over its margin, which lets tiles join without seams.
Image Compose(const Page& page) {
    Image sheet(page.width, page.height);
    for (const auto& [picture, left, top] : page.placements) {
        const Image& image = picture->image;
        // The cell begins a block before left, hence one block less than BlocksFor. The limits
        // matter for a picture alone on its page, where the margins would fall outside the sheet.
        const int right = std::min(page.width, left + (BlocksFor(image.width) - 1) * block);
        const int bottom = std::min(page.height, top + (BlocksFor(image.height) - 1) * block);
        for (int y = std::max(0, top - block); y < bottom; ++y) {
            // Coordinates outside the picture are clamped to its edge, which is what fills the
            // margin.
            for (int x = std::max(0, left - block); x < right; ++x) sheet.At(x, y) = image.Clamped(x - left, y - top);
        }
    }
    return sheet;
}

std::string Compress(const Image& image) {
    const std::size_t bytes = image.texels.size() * sizeof(Image::Texel);
    // compressBound is the worst case, so the output always has room; the string is cut to the
    // real size afterwards.
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), image.texels.data(), bytes, compressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

}  // namespace

std::vector<Page> Pack(const std::vector<Picture>& pictures) {
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const Image& image = pictures[i].image;
        if (pictures[i].repeats || std::max(image.width, image.height) > largestSharedExtent) {
            // A repeating picture has to span its whole texture, since wrapping happens at the
            // texture's edges.
            pages.push_back({image.width, image.height, {{&pictures[i], 0, 0}}});
        } else {
            waiting.push_back({i, BlocksFor(image.width), BlocksFor(image.height), 0, 0, 0});
        }
    }
    while (!waiting.empty()) pages.push_back(FillPage(waiting, pictures));
    return pages;
}

std::string Encode(const Page& page) {
    atlas_format::PageHeader header{};
    // Keeps room for the header, whose level sizes are known only after compression; it is copied
    // in at the end.
    std::string file(sizeof header, '\0');
    Image level = Compose(page);
    for (std::uint32_t& bytes : header.levelBytes) {
        const std::string packed = Compress(level);
        bytes = std::uint32_t(packed.size());
        file += packed;
        level = level.Halved();
    }
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

std::string Describe(const Page& page, const std::string& fileName) {
    std::ostringstream lines;
    // A repeating picture is alone on its page, so the first placement speaks for the whole page.
    lines << "page " << fileName << ' ' << page.width << ' ' << page.height << ' '
          << page.placements.front().picture->repeats << '\n';
    for (const auto& [picture, x, y] : page.placements) {
        // The key is quoted because it may contain spaces. Two sizes follow the position: first
        // the texels on the page, then the size in reference pixels.
        lines << "sprite " << std::quoted(picture->key) << ' ' << x << ' ' << y << ' ' << picture->image.width << ' '
              << picture->image.height << ' ' << picture->width << ' ' << picture->height;
        for (const float fraction : picture->pivot) lines << ' ' << fraction;
        for (const float border : picture->slice) lines << ' ' << border;
        lines << ' ' << picture->image.IsOpaque() << '\n';
    }
    return std::move(lines).str();
}

}  // namespace redoubt
