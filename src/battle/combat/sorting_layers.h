#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>

/// The battle's drawing layers, back to front: the values of `Renderer::sortingLayer`.
/// The two overlays are roofs: they cover what walks, and nothing that is fired or flies.
namespace redoubt::SortingLayerGame {

BOOST_DEFINE_FIXED_ENUM(Layer, int, Default, Vfx_under_enemy, Enemy, Above_enemy, Overlay_landing_zone, Overlay_base,
                        Turret, Vfx, Air_enemy, Vfx_above_air_enemy, Vfx_above_overlay_base)

/// `Default` for a name that no layer has.
inline int GetSortingLayer(std::string_view name) {
    Layer layer = Default;
    boost::describe::enum_from_string(std::string(name).c_str(), layer);
    return layer;
}

}  // namespace redoubt::SortingLayerGame
