/*
 * Simulates particles on the CPU and draws each one as a quad through the Painter. Play and its
 * companions only change playback flags, while AdvanceFrame and Simulate both feed time into Step,
 * which ages and moves live particles, then emits new ones through EmitOne. Particles sit in one
 * unordered vector, in world or emitter space according to the main settings, and Draw and bounds
 * convert them through WorldPosition. Playback state is separate from the particles, so those
 * already alive go on moving after emission stops.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kMaxStep = 0.1f;  // long deltas are split so motion stays smooth
// Whole particles are emitted once the carry reaches one, give or take rounding.
constexpr float kWhole = 1.0f - 1e-4f;
}  // namespace

ParticleSystem::ParticleSystem() : Renderer(Material::DefaultAdditive()) { simulates_ = true; }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // A system that is already playing is not restarted when it is enabled again. Only this system
    // is started here, not its children.
    if (main.playOnAwake && !playing_) Play(false);
}

// Lists the systems a playback call applies to. This system is put in front if the search did not
// return it first, and it stands alone when it has no game object.
std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    std::vector<ParticleSystem*> family = gameObject()->GetComponentsInChildren<ParticleSystem>();
    if (family.empty() || family.front() != this) family.insert(family.begin(), this);
    return family;
}

float ParticleSystem::Random01() {
    // Zero marks an unseeded state, and xorshift could never leave zero, so the derived seed has
    // its lowest bit forced on. After the first draw randomSeed is no longer read.
    if (rng_ == 0) {
        rng_ = randomSeed != 0 ? randomSeed : static_cast<std::uint32_t>(creationIndex() * 2654435761u) | 1u;
    }
    // xorshift32: each system has its own stream, so effects never disturb the game's random numbers.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits are used because a float holds them exactly, which keeps the result in [0,
    // 1) and never rounds it up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

// Resets the clock, carries and burst counters, but leaves live particles and the random stream
// alone; Simulate clears the particles itself when it restarts.
void ParticleSystem::StartPlayback() {
    playing_ = true;
    paused_ = false;
    hasPlayed_ = true;
    emissionEnded_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    distanceCarry_ = 0.0f;
    // The delay and the bursts are read at the first step, so settings made
    // right after Play (or after a play-on-awake start) still count.
    delayPending_ = true;
    // Starting from the present position keeps movement made before playback from counting towards
    // emission over distance.
    lastEmitterPosition_ = transform()->position();
    burstsFired_.assign(emission.bursts.size(), 0);
    // Room for the whole cap is reserved up front so that emitting does not reallocate. The clamp
    // matters because a negative limit cast to size_t would become enormous.
    if (particles_.capacity() < static_cast<std::size_t>(std::max(main.maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
}

// Resumes a paused system where it left off and starts one that is not playing. A system that is
// still playing is not rewound, which includes one that has finished emitting but still has
// particles.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->paused_) {
            ps->paused_ = false;
            if (ps->playing_) continue;
        }
        if (!ps->playing_) ps->StartPlayback();
    }
}

// Clearing the paused flag lets AdvanceFrame carry the remaining particles to the end of their
// lives.
void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        ps->playing_ = false;
        ps->paused_ = false;
        ps->emissionEnded_ = true;
        if (behavior == StopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool /*fixedTimeStep*/) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->StartPlayback();
        } else if (!ps->playing_ && !ps->hasPlayed_) {
            ps->StartPlayback();
        }
        ps->paused_ = false;
        ps->Step(std::max(t, 0.0f) * ps->main.simulationSpeed);
        // Stays paused so that AdvanceFrame does not add frame time on top of the time given by
        // the caller.
        ps->paused_ = true;
    }
}

// Works whether or not the system is playing, and AdvanceFrame moves the new particles unless it
// is paused. The cap still applies, so fewer than `count` may appear.
void ParticleSystem::Emit(int count) {
    if (particles_.capacity() < static_cast<std::size_t>(std::max(main.maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (ps != this && (ps->playing_ || !ps->particles_.empty())) return true;
    return false;
}

void ParticleSystem::AdvanceFrame(float gameDelta, float realDelta) {
    if (paused_) return;
    // A stopped system is stepped until its last particle dies, then costs nothing.
    if (!playing_ && particles_.empty()) return;
    Step((main.useUnscaledTime ? realDelta : gameDelta) * main.simulationSpeed);
}

// Order within a slice matters: existing particles move first, so new ones are first aged and
// moved in the following slice. A dt of 0.25 runs as 0.1, 0.1 and about 0.05; zero or less does
// nothing.
void ParticleSystem::Step(float dt) {
    while (dt > 0.0f) {
        const float h = std::min(dt, kMaxStep);
        dt -= h;

        // Age and move what is there; the dead are swapped out.
        for (std::size_t i = 0; i < particles_.size();) {
            Particle& p = particles_[i];
            p.remaining -= h;
            if (p.remaining <= 0.0f) {
                // The last particle takes the dead one's slot, and `i` stays put because that
                // particle has not been aged yet. This makes removal cheap but does not keep the
                // particles in order of age.
                p = particles_.back();
                particles_.pop_back();
                continue;
            }
            p.velocity.y -= kGravity * main.gravityModifier * h;
            // The floor at zero stops strong drag from reversing the motion: a drag of 15 over a
            // 0.1 step would otherwise multiply velocity by -0.5.
            if (main.drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - main.drag * h);
            p.position += p.velocity * h;
            p.rotation += p.angularVelocity * h;
            ++i;
        }

        // After Stop, the slices still age and move particles but go no further than this.
        if (!playing_) continue;
        if (delayPending_) {
            delayPending_ = false;
            delayLeft_ = Sample(main.startDelay);
        }
        // Bursts may be added or removed after playback started, so the counters are matched to
        // the list before use.
        if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), 0);
        if (delayLeft_ > 0.0f) {
            delayLeft_ -= h;
            // The position is followed during the delay too, otherwise the distance moved
            // meanwhile would be emitted in one go when the delay ends.
            lastEmitterPosition_ = transform()->position();
            continue;
        }
        // A system that does not loop counts as playing until its last particle has died, although
        // it emits nothing more.
        if (emissionEnded_) {
            if (particles_.empty()) playing_ = false;
            continue;
        }

        const float before = time_;
        time_ += h;
        if (emission.enabled) {
            // Rate over time and over the distance the emitter moved.
            emitCarry_ += emission.rateOverTime * h;
            const Vector3 here = transform()->position();
            distanceCarry_ += emission.rateOverDistance * glm::length(here - lastEmitterPosition_);
            lastEmitterPosition_ = here;
            // Fractions carry over between steps: 10 per second at 60 steps per second adds about
            // 0.167 each time, so one particle appears every sixth step. The threshold just under
            // one absorbs rounding in that sum.
            while (emitCarry_ >= kWhole) {
                emitCarry_ -= 1.0f;
                EmitOne();
            }
            while (distanceCarry_ >= kWhole) {
                distanceCarry_ -= 1.0f;
                EmitOne();
            }
            // Covers the span from the clock before this slice to the clock after it.
            FireBursts(before);
        } else {
            lastEmitterPosition_ = transform()->position();
        }

        // End of a cycle: loop again, or stop emitting and fade out.
        if (time_ >= main.duration) {
            if (main.loop && main.duration > 0.0f) {
                // A new cycle: its bursts from its start up to where the step ended.
                time_ -= main.duration;
                // The counters must be zeroed before the call below, or bursts fired in the last
                // cycle would count as done. With a duration of 5, a step from 4.95 to 5.05 wraps
                // to 0.05, and bursts due within that first 0.05 fire at once.
                std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
                if (emission.enabled) FireBursts(0.0f);
            } else {
                time_ = main.duration;
                emissionEnded_ = true;
                if (particles_.empty()) playing_ = false;
            }
        }
    }
}

void ParticleSystem::FireBursts(float from) {
    // Every burst cycle due between `from` and now that has not fired yet.
    for (std::size_t b = 0; b < emission.bursts.size() && b < burstsFired_.size(); ++b) {
        const Burst& burst = emission.bursts[b];
        while (burstsFired_[b] < burst.cycles) {
            // Each repeat is due one interval after the one before: time 1, interval 0.5 and 3
            // cycles give 1, 1.5 and 2. Several can fall due in one slice, hence the loop.
            const float at = burst.time + burst.interval * static_cast<float>(burstsFired_[b]);
            // Both ends of the span are inclusive, so a burst exactly on a boundary falls in two
            // neighbouring spans; the counter keeps it from firing twice.
            if (at > time_ || at < from - 1e-6f) break;
            for (int k = 0; k < burst.count; ++k) EmitOne();
            ++burstsFired_[b];
        }
    }
}

// Builds one particle from the current settings. Its random values come from a single stream, so
// adding, removing or reordering draws changes the effect a given seed produces.
void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not postponed, because Step has already taken it off the
    // carry.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // Where and which way, in the emitter's own space (+y is forward).
    Vector2 pos{0.0f}, dir{0.0f, 1.0f};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ShapeType::Point: {
                const float a = Random01() * 2.0f * Mathf::PI;
                dir = {std::cos(a), std::sin(a)};
                break;
            }
            case ShapeType::Cone: {
                pos = {(Random01() * 2.0f - 1.0f) * shape.radius, 0.0f};
                // The angle is measured from +y, which is why sine gives x and cosine gives y. An
                // angle of 25 spreads directions from -25 to +25 degrees.
                const float a = (Random01() * 2.0f - 1.0f) * shape.angle * Mathf::Deg2Rad;
                dir = {std::sin(a), std::cos(a)};
                break;
            }
            case ShapeType::Circle: {
                const float a = Random01() * shape.arc * Mathf::Deg2Rad;
                // The square root spreads particles evenly over the disc's area. With a radius of
                // 0.2, a draw of 0.25 gives 0.1, so a quarter of them land within half the radius,
                // which holds a quarter of the area.
                const float r = shape.radius * std::sqrt(Random01());
                dir = {std::cos(a), std::sin(a)};
                pos = dir * r;
                break;
            }
            // Edge and Box set only a position and keep the default direction along +y.
            case ShapeType::Edge:
                pos = {(Random01() * 2.0f - 1.0f) * shape.radius, 0.0f};
                break;
            case ShapeType::Box:
                pos = {(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y};
                break;
        }
        if (shape.rotation != 0.0f) {
            pos = Rotate2D(pos, shape.rotation);
            dir = Rotate2D(dir, shape.rotation);
        }
    }
    Particle p;
    const float speed = Sample(main.startSpeed);
    // World particles are placed once through the transform and then ignore it, so they trail
    // behind a moving emitter. Local ones are converted when drawn and move along with it.
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = transform()->TransformPoint(Vector3(pos, 0.0f));
        p.velocity = transform()->TransformDirection(Vector3(dir, 0.0f)) * speed;
    } else {
        p.position = Vector3(pos, 0.0f);
        p.velocity = Vector3(dir, 0.0f) * speed;
    }
    // The minimum keeps lifetime above zero, since Draw divides by it.
    p.lifetime = p.remaining = std::max(Sample(main.startLifetime), 0.001f);
    p.size = Sample(main.startSize);
    p.rotation = Sample(main.startRotation);
    p.angularVelocity = rotationOverLifetime.enabled ? Sample(rotationOverLifetime.angularVelocity) : 0.0f;
    p.color = main.randomBetweenColors ? Color::Lerp(main.startColor, main.startColor2, Random01()) : main.startColor;
    particles_.push_back(p);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == SimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    // Starts at the emitter, so the box is valid even with no particles alive.
    Bounds b(transform()->position(), Vector3(0.0f));
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        b.Encapsulate(WorldPosition(p));
        largest = std::max(largest, p.size);
    }
    b.Expand(largest * 2.0f * std::fabs(transform()->lossyScale().x) + 0.01f);
    return b;
}

void ParticleSystem::Draw(Painter& painter) {
    if (particles_.empty()) return;
    const Material* m = sharedMaterial();
    // The material's texture comes first, then `sprite`, then the library's default.
    Sprite* texture = m && m->mainTexture() ? m->mainTexture() : (sprite ? sprite : SpriteLibrary::Get("Glow"));
    if (!texture) return;
    const Color tint = m ? m->Tint() : Color::White();
    const BlendMode blend = m ? m->blendMode : BlendMode::Additive;
    const float scale = std::fabs(transform()->lossyScale().x);
    const bool local = main.simulationSpace == SimulationSpace::Local;
    // One texture level for the whole system, picked by its typical size.
    SDL_Texture* tex = texture->Texture(painter.renderer(), main.startSize.max * scale * painter.pixelsPerUnit());
    if (!tex) return;
    // Corners start at the bottom-left while v runs down from the top of the image, so the bottom
    // corners take v = 1.
    static const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        // Runs from 0 at birth to 1 at death: a lifetime of 1.5 with 0.6 remaining gives 0.6. The
        // colour and size curves are read at this value.
        const float age = 1.0f - p.remaining / p.lifetime;
        Color c = p.color * tint;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(age);
        float size = p.size * scale;
        if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(age);
        if (size <= 0.0f || c.a <= 0.0f) continue;
        const Vector3 center = WorldPosition(p);
        // Local velocities are brought into world axes and scale so that they match the scaled
        // size when the quad is stretched.
        Vector3 velocity = local ? transform()->TransformDirection(p.velocity) * scale : p.velocity;
        // Quad axes: along the rotation, or along the velocity when stretched.
        Vector2 ax = Rotate2D({0.5f * size, 0.0f}, p.rotation);
        Vector2 ay = Rotate2D({0.0f, 0.5f * size}, p.rotation);
        const float speed = glm::length(Vector2(velocity));
        if (velocityStretch > 0.0f && speed > 1e-4f) {
            const Vector2 d = Vector2(velocity) / speed;
            // Replaces the particle's own rotation. Size 0.4, speed 3 and a stretch of 0.1 give a
            // half length of 0.2 + 0.15 = 0.35, so the quad is 0.7 long and still 0.4 wide.
            ay = d * (0.5f * size + 0.5f * speed * velocityStretch);
            ax = Vector2(-d.y, d.x) * (0.5f * size);
        }
        const Vector3 corners[4] = {center + Vector3(-ax - ay, 0.0f), center + Vector3(ax - ay, 0.0f),
                                    center + Vector3(ax + ay, 0.0f), center + Vector3(-ax + ay, 0.0f)};
        painter.Quad(tex, blend, corners, uv, c);
    }
}

}  // namespace engine
