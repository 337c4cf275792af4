/*
 * Keeps the enabled renderers in one unordered vector. Each knows its slot, so removal moves the
 * last one into the gap instead of searching or shifting.
 */
#include "engine/render/renderer.h"

#include <vector>

#include "engine/core/global.h"

namespace redoubt {
namespace {

Global<std::vector<Renderer*>> enabledRenderers;
Global<std::uint64_t> enableCount;

}  // namespace

std::span<Renderer* const> Renderer::Enabled() {
    return *enabledRenderers;
}

void Renderer::OnEnable() {
    slot = enabledRenderers->size();
    enableOrder = ++*enableCount;
    enabledRenderers->push_back(this);
}

void Renderer::OnDisable() {
    // A renderer that is not in the list, as on a second disabling, changes nothing.
    if (slot >= enabledRenderers->size() || (*enabledRenderers)[slot] != this) return;
    Renderer* last = enabledRenderers->back();
    (*enabledRenderers)[slot] = last;
    last->slot = slot;
    enabledRenderers->pop_back();
}

}  // namespace redoubt
