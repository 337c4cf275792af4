/*
 * Unpacks the wanted mip levels of a zstd-compressed atlas page from disk into the bound GL
 * texture. The file opens with a header of compressed level sizes, by which the reader skips the
 * finer levels; from there it yields texels as one continuous run, finest level first. The upload
 * must therefore ask for exactly each level's texels, in order.
 */
#include "engine/render/page_upload.h"

#include <GLES3/gl3.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

using atlas_format::LevelExtent;

/// A page goes to the device in bands: fresh memory for a whole one would cost more than unpacking it does.
constexpr int bandRows = 16;
constexpr Pixel magenta{255, 0, 255, 255};

/// Reads a page's texels in order, from one of its levels on.
class PageReader {
public:
    PageReader(const std::filesystem::path& path, int firstLevel) : file(path, std::ios::binary) {
        atlas_format::PageHeader header{};
        // If the header can't be read in full, the file stays in its failed state and later reads
        // give no bytes, so `Read` returns false.
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        for (int level = 0; level < firstLevel; ++level) file.seekg(header.levelBytes[level], std::ios::cur);
    }

    bool Read(std::span<Pixel> texels) {
        ZSTD_outBuffer output{texels.data(), texels.size_bytes(), 0};
        while (output.pos < output.size) {
            // Input left over from the last call is used first, since a chunk can reach into the
            // next band.
            if (input.pos == input.size && !ReadChunk()) return false;
            if (ZSTD_isError(ZSTD_decompressStream(stream.get(), &output, &input))) return false;
        }
        return true;
    }

private:
    bool ReadChunk() {
        file.read(chunk.data(), std::ssize(chunk));
        input = {chunk.data(), std::size_t(file.gcount()), 0};
        return input.size > 0;
    }

    std::ifstream file;
    std::vector<char> chunk = std::vector<char>(ZSTD_DStreamInSize());
    ZSTD_inBuffer input{};
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream{ZSTD_createDStream(), ZSTD_freeDStream};
};

}  // namespace

void UploadPage(const std::filesystem::path& path, Vec2i size, atlas_format::Levels levels) {
    const Vec2i finest{LevelExtent(size.x, levels.finest), LevelExtent(size.y, levels.finest)};
    // The largest n with 2^n within the longer side: 300 gives 8. GL refuses storage with more
    // than n + 1 levels.
    const int halvings = std::bit_width(unsigned(std::max(finest.x, finest.y))) - 1;
    const int count = 1 + std::min(levels.coarsest - levels.finest, halvings);
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, finest.x, finest.y);
    if (count > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    PageReader reader(path, levels.finest);
    std::vector<Pixel> band(finest.x * bandRows);
    bool isWhole = true;
    for (int level = 0; level < count; ++level) {
        const int width = LevelExtent(finest.x, level), height = LevelExtent(finest.y, level);
        for (int top = 0; top < height; top += bandRows) {
            const int rows = std::min(bandRows, height - top);
            // After the first failure nothing more is read, as the place in the stream is lost;
            // this band and all later ones turn magenta.
            isWhole = isWhole && reader.Read(std::span(band).first(width * rows));
            if (!isWhole) std::ranges::fill(band, magenta);
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        }
    }
    if (!isWhole) Log::Error("the picture file {} is missing or damaged", path.string());
}

}  // namespace redoubt
