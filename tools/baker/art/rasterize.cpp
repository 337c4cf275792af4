/*
 * Turns one SVG source into a Picture: it reads the size and the data- attributes from the root
 * element, adds the shared parts of its folder, and has librsvg draw the result through cairo. The
 * picture keeps its size in reference pixels, while the image is larger or smaller by data-scale.
 * Problems are thrown as runtime_error without the sprite's name, which the caller has to add.
 */
#include "rasterize.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <pugixml.hpp>
#include <span>
#include <sstream>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr float defaultScale = 2;
constexpr int largestExtent = 4096;

// A missing attribute leaves the numbers at their defaults. Too few throw, so data-pivot="0.5" is
// refused for needing 2 numbers; further ones are ignored.
void ReadNumbers(pugi::xml_node root, const char* name, std::span<float> numbers) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) return;
    std::istringstream text(attribute.value());
    for (float& number : numbers) text >> number;
    if (!text) throw std::runtime_error(std::string(name) + " needs " + std::to_string(numbers.size()) + " numbers");
}

void SetDefault(pugi::xml_node root, const char* name, const std::string& value) {
    if (!root.attribute(name)) root.append_attribute(name) = value.c_str();
}

/// The sprite's own definitions come first, so that its ids win; its own styles last, so that they win too.
std::string Assemble(pugi::xml_node root, const SharedParts& parts, const Picture& picture, int width, int height) {
    SetDefault(root, "xmlns", "http://www.w3.org/2000/svg");
    SetDefault(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    // Keeps the drawing's own coordinates while width and height become texels: a sprite 50 wide
    // at scale 2 gets a viewBox 50 wide and a width of 100, so it is drawn twice as large.
    SetDefault(root, "viewBox", "0 0 " + std::to_string(picture.width) + " " + std::to_string(picture.height));
    // Lets the drawing stretch to the rounded size, so no thin empty strip remains at an edge.
    SetDefault(root, "preserveAspectRatio", "none");
    // Both attributes exist by now, since Rasterize refuses the size 0 that a missing one gives.
    root.attribute("width") = width;
    root.attribute("height") = height;

    // Looked up before the shared parts are appended; afterwards a sprite without a style of its
    // own would yield a shared one.
    const pugi::xml_node ownStyle = root.child("style");
    root.append_buffer(parts.markup.data(), parts.markup.size());
    if (ownStyle) root.append_move(ownStyle);

    std::ostringstream svg;
    root.print(svg, "", pugi::format_raw);
    return std::move(svg).str();
}

[[noreturn]] void Throw(GError* error) {
    // Takes over the error and frees it after runtime_error has copied the message.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

Image Render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);

    Image image(width, height);
    // Cairo draws straight into the image's texels, four bytes each with no padding between rows.
    // The image is declared first so that it outlives the surface, and it must have at least one
    // texel.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(image.texels[0].data(), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) Throw(error);
    // Cairo may hold back drawing until it is flushed, so this has to come before the texels are
    // read.
    cairo_surface_flush(surface.get());

    static_assert(std::endian::native == std::endian::little, "cairo's bytes are taken to be B, G, R, A");
    // Swaps blue and red to get R, G, B, A. Cairo's colours are already premultiplied, as Image
    // wants them.
    for (Image::Texel& texel : image.texels) std::swap(texel[0], texel[2]);
    return image;
}

}  // namespace

Picture Rasterize(const SpriteSource& source) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(source.svg.c_str()); !parsed) {
        throw std::runtime_error(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
    }
    const pugi::xml_node root = document.document_element();

    Picture picture;
    picture.key = source.key;
    picture.width = root.attribute("width").as_float();
    picture.height = root.attribute("height").as_float();
    picture.repeats = std::string_view(root.attribute("data-wrap").value()) == "repeat";
    ReadNumbers(root, "data-pivot", picture.pivot);
    ReadNumbers(root, "data-slice", picture.slice);

    const float scale = root.attribute("data-scale").as_float(defaultScale);
    // Rounded to whole texels: 33.3 at scale 2 is 66.6 and becomes 67.
    const int width = int(std::lround(picture.width * scale)), height = int(std::lround(picture.height * scale));
    // Also catches a missing width or height, which reads as 0, and does so before an image of
    // that size is allocated.
    if (std::min(width, height) < 1 || std::max(width, height) > largestExtent) {
        throw std::runtime_error("width and height, times data-scale, must be 1 to " + std::to_string(largestExtent));
    }
    picture.image = Render(Assemble(root, *source.parts, picture, width, height), width, height);
    return picture;
}

}  // namespace redoubt
