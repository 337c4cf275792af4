/*
 * Opens a packaged font with HarfBuzz on first use, and asks it for characters, shaped runs and
 * outlines. HarfBuzz works here in whole units of 1/4096 em, which become ems before they are
 * handed out. Outlines arrive through draw callbacks that append straight edges to one list.
 */
#include "engine/text/font_face.h"

#include <hb.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace redoubt {
namespace {

constexpr int unitsPerEm = 4096;
constexpr int edgesPerCurve = 8;

template <class T>
auto Owned(T* handle, void (*destroy)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(handle, destroy);
}

Vec2 InEms(float x, float y) {
    return Vec2{x, y} / float(unitsPerEm);
}

void AddLine(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float x, float y, void*) {
    static_cast<std::vector<OutlineEdge>*>(edges)->push_back({InEms(pen->current_x, pen->current_y), InEms(x, y)});
}

// Cuts the curve into eight edges by its Bernstein weights; at step 4, t is 0.5 and they are 1/8,
// 3/8, 3/8 and 1/8. At step 8, t is exactly 1, so the last edge ends on the curve's end point and
// the contour stays closed.
void AddCubic(hb_draw_funcs_t*, void* edges, hb_draw_state_t* pen, float x1, float y1, float x2, float y2, float x,
              float y, void*) {
    const Vec2 a = InEms(pen->current_x, pen->current_y), b = InEms(x1, y1), c = InEms(x2, y2), d = InEms(x, y);
    Vec2 from = a;
    for (int step = 1; step <= edgesPerCurve; ++step) {
        const float t = float(step) / edgesPerCurve, s = 1 - t;
        const Vec2 to = a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
        static_cast<std::vector<OutlineEdge>*>(edges)->push_back({from, to});
        from = to;
    }
}

}  // namespace

hb_font_t* FontFace::Font() {
    if (font) return font.get();
    const auto path = Application::PackagedFolder() / "fonts" / file.name;
    const auto blob = Owned(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    const auto face = Owned(hb_face_create(blob.get(), file.index), hb_face_destroy);
    // A file that cannot be read gives an empty face, not null. Its font is kept all the same, so
    // the error is logged once and every character counts as absent.
    if (hb_face_get_glyph_count(face.get()) == 0) Log::Error("cannot open the font {}", path.string());
    // The font holds its own reference to the face, and the face to the blob, so both handles may
    // be released on return.
    font = Owned(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font.get(), unitsPerEm, unitsPerEm);
    return font.get();
}

bool FontFace::Has(char32_t character) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(Font(), character, &glyph);
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::size_t begin, std::size_t end) {
    const auto buffer = Owned(hb_buffer_create(), hb_buffer_destroy);
    // HarfBuzz gets the whole text, so it sees the neighbours of the run, and clusters count from
    // the start of `text`: with `begin` 5, the first character is cluster 5.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                        unsigned(begin), int(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(file.language, -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(Font(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, not a character.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, InEms(places[i].x_offset, places[i].y_offset),
                          float(places[i].x_advance) / unitsPerEm});
    }
    return glyphs;
}

std::vector<OutlineEdge> FontFace::Outline(std::uint32_t glyph) {
    // HarfBuzz closes each contour with a line, and raises quadratic curves to cubic ones.
    const auto pen = Owned(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_line_to_func(pen.get(), AddLine, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), AddCubic, nullptr, nullptr);
    std::vector<OutlineEdge> edges;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(Font(), glyph, pen.get(), &edges);
#else
    hb_font_get_glyph_shape(Font(), glyph, pen.get(), &edges);
#endif
    return edges;
}

}  // namespace redoubt
