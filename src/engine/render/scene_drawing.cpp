/*
 * Records a frame into a draw list: the main camera's view first, then the screen-space renderers
 * over it. Renderers are filtered and sorted before the first of them draws.
 */
#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace redoubt {

void RecordRenderers(DrawList& list, RenderSpace space, std::uint32_t layerMask) {
    struct Entry {
        // Compared left to right, so layer 0 with order 5 draws before layer 1 with order 0; the
        // enable order settles ties and keeps equal renderers from swapping.
        std::tuple<int, int, std::uint64_t> depth;
        Renderer* renderer;
    };
    std::vector<Entry> entries;
    entries.reserve(Renderer::Enabled().size());
    for (Renderer* renderer : Renderer::Enabled()) {
        if (renderer->space != space || !(layerMask >> renderer->GetNode().layer & 1)) continue;
        entries.push_back({{renderer->sortingLayer, renderer->sortingOrder, renderer->EnableOrder()}, renderer});
    }
    std::ranges::sort(entries, {}, &Entry::depth);

    for (const Entry& entry : entries) {
        // Set anew for each renderer, because a `Draw` may replace it, as a flipped
        // `SpriteRenderer` does.
        list.SetTransform(entry.renderer->GetNode().WorldTransform());
        RunGuarded([&] { entry.renderer->Draw(list); });
    }
}

Color RecordScreen(DrawList& list) {
    for (Camera* camera : Camera::Enabled()) camera->RefreshTarget();

    list.Reset(Screen::Size());
    const Camera* camera = Camera::Main();
    if (camera) camera->Film(list);
    // Puts back the default view, so that the camera's does not carry over to the screen-space
    // renderers.
    list.SetView({});
    RecordRenderers(list, RenderSpace::Screen);
    return camera ? camera->background : Color::Black();
}

}  // namespace redoubt
