/*
 * Draws the effect in the tint of its paint and advances it by frame time; a `simulationSpeed` of
 * 2 steps it by twice that time.
 */
#include "engine/ui/graphics/ui_particles.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace redoubt {

void UiParticles::Draw(DrawList& list, const Paint& inherited) {
    particles.Draw(list, PaintOver(inherited).tint);
}

void UiParticles::OnEnable() {
    if (playOnEnable) particles.Play();
}

void UiParticles::OnDisable() {
    particles.Stop();
    particles.Clear();
}

void UiParticles::Update() {
    particles.Advance(Time::DeltaTime() * simulationSpeed);
}

}  // namespace redoubt
