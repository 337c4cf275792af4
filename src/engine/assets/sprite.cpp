/*
 * Makes sprites from catalogue keys, bitmaps, textures or parts of other sprites. A Sprite is a
 * shared pointer to constant data, so a variation such as Part allocates new data that shares the
 * texture. Find leaves a missing key empty, whereas the constructor that takes a key falls back to
 * a placeholder and so never yields an empty sprite.
 */
#include "engine/assets/sprite.h"

#include <set>

#include "engine/assets/catalogue.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

Global<std::set<std::string>> reportedKeys;

Sprite Placeholder(std::string_view key) {
    static const Sprite chequers = [] {
        Bitmap bitmap({64, 64}, {255, 0, 255, 255});
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                // Squares of 16 texels: (20, 5) gives 1 + 0 and turns black, (20, 20) gives 1 + 1
                // and stays magenta.
                if ((x / 16 + y / 16) % 2 == 1) bitmap.At(x, y) = {0, 0, 0, 255};
            }
        }
        return Sprite::FromBitmap(std::move(bitmap));
    }();
    // The insertion succeeds only for a key not seen before, which limits the log to one message
    // per key.
    if (reportedKeys->emplace(key).second) Log::Error("there is no sprite \"{}\"", key);
    // The data is new each time so that it can carry the requested key; the chequered texture is
    // shared.
    return Sprite(std::make_shared<SpriteData>(
        SpriteData{.key = std::string(key), .texture = chequers->texture, .size = chequers->size}));
}

}  // namespace

Sprite::Sprite(std::string_view key) : Sprite(Find(key)) {
    if (!data) *this = Placeholder(key);
}

Sprite Sprite::Find(std::string_view key) {
    return Catalogue::FindSprite(key);
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Vec2i size = bitmap.size;
    return FromTexture(std::make_shared<Texture>(size, std::move(bitmap)));
}

Sprite Sprite::FromTexture(std::shared_ptr<const Texture> texture) {
    // Taken before `texture` is moved from below, after which it would be null.
    const Vec2 size(texture->size);
    return Sprite(std::make_shared<SpriteData>(SpriteData{.texture = std::move(texture), .size = size}));
}

Sprite Sprite::White() {
    static const Sprite white = FromBitmap(Bitmap({1, 1}, {255, 255, 255, 255}));
    return white;
}

bool Sprite::IsSliced() const {
    return data && data->slice != Insets{};
}

// Uv maps the fractions into this sprite's own area of the page, so a part of a part works too.
// The left half of a 256 by 128 sprite measures 128 by 128. Pivot and slice are not carried over:
// a part is centred and unsliced.
Sprite Sprite::Part(const Rect& part) const {
    if (!data) return {};
    return Sprite(std::make_shared<SpriteData>(SpriteData{.key = data->key,
                                                          .texture = data->texture,
                                                          .uvMin = data->Uv(part.min),
                                                          .uvMax = data->Uv(part.max),
                                                          .size = data->size * part.Size(),
                                                          .opaque = data->opaque}));
}

}  // namespace redoubt
