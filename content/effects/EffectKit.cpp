/*
 * Turns short descriptions of bursts, flashes and spins into scene objects under one effect root.
 * A template calls Root first, which attaches the EffectPlayback, and then adds its layers to that
 * root. Particle bursts and plain sprites become self-contained child objects, while flashes and
 * spins also append a record to the root's playback. Nothing is animated here: the code only fills
 * in the settings and records that drive the motion.
 */
#include "content/effects/EffectKit.h"

#include <algorithm>

#include "content/effects/EffectPlayback.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content::fx {

engine::GameObject* Root(const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->AddComponent<EffectPlayback>();
    return root;
}

// AddFlash and AddSpin use the result without a check, so the object they are given must come from
// Root.
EffectPlayback* Playback(engine::GameObject* root) { return root->GetComponent<EffectPlayback>(); }

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 localPosition) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The renderer goes on the given object itself; Layer is the variant that makes a child. Without
// additive the renderer keeps the material it came with.
engine::SpriteRenderer* AddSprite(engine::GameObject* object, const std::string& sprite, engine::Color color,
                                  const char* layer, int order, bool additive) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetColor(color);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    if (additive) renderer->SetSharedMaterial(engine::Material::DefaultAdditive());
    return renderer;
}

engine::SpriteRenderer* Layer(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                              engine::Color color, float size, bool additive, int order, const char* layer) {
    engine::GameObject* child = Child(parent, name);
    child->transform()->SetLocalScale(engine::Vector3(size, size, 1.0f));
    return AddSprite(child, sprite, color, layer, order, additive);
}

engine::ParticleSystem* AddBurst(engine::GameObject* parent, const std::string& name, const Burst& b) {
    engine::GameObject* child = Child(parent, name);
    auto* ps = child->AddComponent<engine::ParticleSystem>();
    ps->main.duration = b.duration;
    ps->main.loop = false;
    ps->main.startLifetime = engine::MinMaxFloat(b.lifeMin, b.lifeMax);
    ps->main.startSpeed = engine::MinMaxFloat(b.speedMin, b.speedMax);
    ps->main.startSize = engine::MinMaxFloat(b.sizeMin, b.sizeMax);
    ps->main.startRotation = engine::MinMaxFloat(0.0f, 360.0f);
    ps->main.startColor = b.color;
    ps->main.startColor2 = b.color2;
    ps->main.randomBetweenColors = !(b.color == b.color2);
    ps->main.gravityModifier = b.gravity;
    ps->main.drag = b.drag;
    ps->main.simulationSpace = b.world ? engine::ParticleSystem::SimulationSpace::World
                                       : engine::ParticleSystem::SimulationSpace::Local;
    // Room for all bursts, the streamed particles and 8 spare, but at least 16. Ten particles in
    // six cycles give 60 + 0 + 8 = 68; a count of 8 with 14 per second over 0.8 seconds gives 8 +
    // 11 + 8 = 27, the 11.2 being cut to 11.
    ps->main.maxParticles = std::max(b.count * b.cycles + static_cast<int>(b.rate * b.duration) + 8, 16);
    ps->emission.rateOverTime = b.rate;
    // With a count of zero no burst is set, leaving only the stream from the rate.
    if (b.count > 0) ps->emission.bursts = {{0.0f, b.count, b.cycles, b.interval}};
    // Zero still makes a cone, with an angle of 0; only a negative angle selects the circle.
    if (b.coneAngle < 0.0f) {
        ps->shape.shapeType = engine::ParticleSystem::ShapeType::Circle;
    } else {
        ps->shape.shapeType = engine::ParticleSystem::ShapeType::Cone;
        ps->shape.angle = b.coneAngle;
    }
    ps->shape.radius = b.radius;
    ps->sprite = engine::SpriteLibrary::Get(b.sprite);
    ps->velocityStretch = b.stretch;
    // The range is symmetric, so particles turn either way: a spin of 540 draws from -540 to 540.
    if (b.spin != 0.0f) {
        ps->rotationOverLifetime.enabled = true;
        ps->rotationOverLifetime.angularVelocity = engine::MinMaxFloat(-b.spin, b.spin);
    }
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::LinearCurve(1.0f, b.endSize);
    ps->colorOverLifetime.enabled = true;
    // The rainbow ignores endColor. Both branches bring alpha to 0 at the end of life, so
    // particles fade out instead of popping.
    if (b.rainbow) {
        ps->colorOverLifetime.color.SetKeys({{engine::Color::FromHex(0xff4a5a), 0.0f},
                                             {engine::Color::FromHex(0xffe94a), 0.25f},
                                             {engine::Color::FromHex(0x4aff8c), 0.5f},
                                             {engine::Color::FromHex(0x35e8ff), 0.75f},
                                             {engine::Color::FromHex(0xff3fd2), 1.0f}},
                                            {{1.0f, 0.0f}, {1.0f, 0.6f}, {0.0f, 1.0f}});
    } else {
        ps->colorOverLifetime.color.SetKeys({{kWhite, 0.0f}, {b.endColor, 1.0f}},
                                            {{1.0f, 0.0f}, {0.9f, 0.5f}, {0.0f, 1.0f}});
    }
    ps->SetSharedMaterial(b.additive ? engine::Material::DefaultAdditive() : engine::Material::DefaultAlpha());
    ps->SetSortingLayerName(b.layer);
    ps->SetSortingOrder(b.order);
    return ps;
}

void AddFlash(engine::GameObject* root, const std::string& sprite, engine::Color color, float fromSize, float toSize,
              float duration, float delay, int order) {
    engine::SpriteRenderer* renderer = Layer(root, "Flash" + sprite, sprite, color, fromSize, true, order);
    EffectPlayback::Flash flash;
    flash.renderer = renderer;
    flash.startScale = fromSize;
    flash.endScale = toSize;
    // The colour's own alpha sets the peak, so a glow passed at 0.9 fades from 0.9 to 0.
    flash.startAlpha = color.a;
    flash.endAlpha = 0.0f;
    flash.duration = duration;
    flash.delay = delay;
    Playback(root)->flashes.push_back(flash);
}

void AddSpin(engine::GameObject* root, engine::Transform* spinning, float degreesPerSecond) {
    EffectPlayback::Spin spin;
    spin.transform = spinning;
    spin.degrees = degreesPerSecond;
    // One pass lasts a second, which makes the degrees per pass equal to degrees per second; a
    // longer duration would slow the turn.
    spin.duration = 1.0f;
    spin.loops = -1;
    Playback(root)->spins.push_back(spin);
}

}  // namespace content::fx
