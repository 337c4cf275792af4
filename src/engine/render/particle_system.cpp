/*
 * Ties a particle simulation to a node: each update while it plays advances it from the node's
 * place, and drawing hands it the list. Particles live either in world space or in the node's
 * space, and placing and drawing must agree on which.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace redoubt {

ParticleSystem::ParticleSystem(ParticleSettings settings, int layer, int order) : particles(std::move(settings)) {
    sortingLayer = layer;
    sortingOrder = order;
}

void ParticleSystem::Play() {
    particles.Play();
}

void ParticleSystem::Emit(int count) {
    particles.Emit(count, EmitterToParticles());
}

void ParticleSystem::Emit(int count, Vec2 position, float rotation) {
    const Affine& toWorld = GetNode().WorldTransform();
    const Affine emitter = Affine::From(position, rotation, {Length(toWorld.xAxis), Length(toWorld.yAxis)});
    // Local particles get the node's transform again when drawn, so it is taken out here.
    particles.Emit(count, Settings().worldSpace ? emitter : toWorld.Inverse() * emitter);
}

void ParticleSystem::Draw(DrawList& list) {
    if (Settings().worldSpace) list.SetTransform({});
    particles.Draw(list);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    particles.Advance(Time::DeltaTime() * simulationSpeed, EmitterToParticles());
    // The early return above keeps an idle effect from signalling again; only the update in which
    // it ends does.
    if (!IsPlaying()) onFinished.Emit();
}

Affine ParticleSystem::EmitterToParticles() const {
    return particles.settings.worldSpace ? GetNode().WorldTransform() : Affine{};
}

}  // namespace redoubt
