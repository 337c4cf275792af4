#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace redoubt {

struct Bitmap;
struct Texture;

/// How many of a sprite's reference pixels make one world unit.
inline constexpr float PixelsPerUnit = 128;

struct SpriteData {
    /// The texture coordinates of a point given in fractions from the bottom left.
    Vec2 Uv(Vec2 point) const { return uvMin + (uvMax - uvMin) * point; }

    std::string key;
    std::shared_ptr<const Texture> texture;
    /// Texture coordinates of the picture's bottom-left and top-right corners.
    Vec2 uvMin{0, 1}, uvMax{1, 0};
    /// In reference pixels, as is `slice`.
    Vec2 size{};
    /// Fractions of the size, from the bottom left.
    Vec2 pivot{0.5f, 0.5f};
    /// The borders that keep their size when the sprite is drawn sliced.
    Insets slice{};
    bool opaque = false;
};

/// A picture that can be drawn, or none. Cheap to copy; holding one costs no pixels until it is drawn.
class Sprite {
public:
    Sprite() = default;
    /// The catalogue's sprite with this key ("ui-sprite/rank/bg"). A missing one is reported once and looks it.
    explicit Sprite(std::string_view key);
    explicit Sprite(std::shared_ptr<const SpriteData> data) : data(std::move(data)) {}

    /// The catalogue's sprite with this key, or none.
    static Sprite Find(std::string_view key);
    static Sprite FromBitmap(Bitmap bitmap);
    /// The whole of a texture, one texel to the reference pixel.
    static Sprite FromTexture(std::shared_ptr<const Texture> texture);
    /// One white pixel, to tint and stretch.
    static Sprite White();

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    const SpriteData* operator->() const { return data.get(); }

    /// Empty, or zero, for no sprite.
    std::string_view Key() const { return data ? std::string_view(data->key) : std::string_view(); }
    Vec2 Size() const { return data ? data->size : Vec2{}; }
    Vec2 WorldSize() const { return Size() / PixelsPerUnit; }
    bool IsSliced() const;
    /// A piece of the picture, in fractions from its bottom left: one cell of a large obstacle.
    Sprite Part(const Rect& part) const;

private:
    std::shared_ptr<const SpriteData> data;
};

}  // namespace redoubt
