#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/atlas_format.h"

namespace redoubt {

class DrawList;
struct Texture;

/// The device's copies of textures. It holds only the detail that has been asked for, and within a budget, which it
/// exceeds rather than blur a picture that needs more.
class TextureCache {
public:
    static constexpr std::size_t budgetBytes = 128 << 20;
    /// Towards the sharper level, where a size falls between two.
    static constexpr float levelBias = -0.4f;

    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    /// Brings the copies that the list draws with up to date. It answers with the textures that it has copied anew:
    /// a recording's copy is then blank, for the caller to draw.
    std::vector<const Texture*> Load(const DrawList& list);
    /// Of the copy of a texture that was loaded in this frame.
    unsigned NameOf(const Texture& texture) const { return residents.at(&texture).name; }
    /// Drops the copies of textures that are gone, then, while over budget, those that have been unneeded the longest.
    void EndFrame();
    std::size_t Bytes() const;

private:
    struct Resident {
        std::weak_ptr<const Texture> texture;
        unsigned name = 0;
        std::uint64_t version = 0;
        atlas_format::Levels levels;
        std::size_t bytes = 0;
        /// The last frame for which no smaller copy would have done.
        std::uint64_t lastNeeded = 0;
    };
    using Residents = std::unordered_map<const Texture*, Resident>;

    Residents::iterator Drop(Residents::iterator resident);

    Residents residents;
    std::uint64_t frame = 0;
};

}  // namespace redoubt
