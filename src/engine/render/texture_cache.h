#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace redoubt {

struct Texture;

/// The device's copies of textures. It holds only the detail that has been asked for, and within a budget.
class TextureCache {
public:
    static constexpr std::size_t budgetBytes = 128 << 20;
    /// Towards the sharper level, where a size falls between two.
    static constexpr float levelBias = -0.4f;

    struct Copy {
        unsigned name;
        /// It was made, or made again, by this call. A recording is then blank, for the caller to draw.
        bool fresh;
    };

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// A copy that is detailed enough for `magnification` target pixels to a texel.
    Copy Acquire(const std::shared_ptr<const Texture>& texture, float magnification);
    /// Drops the copies of textures that are gone, then, while over budget, those that have been unused the longest.
    void EndFrame();
    std::size_t Bytes() const;

private:
    struct Resident {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
        std::uint64_t version = 0, lastUsed = 0;
        int finestLevel = 0;
        std::size_t bytes = 0;
    };
    using Residents = std::unordered_map<const Texture*, Resident>;

    Residents::iterator Drop(Residents::iterator resident);

    Residents residents;
    std::uint64_t frame = 0;
};

}  // namespace redoubt
