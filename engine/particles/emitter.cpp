/*
 * Simulates one emitter's particles and prepares what the owner draws. Each update ages and moves
 * the living, emits new ones, then rebuilds the draw list, so a new particle is first shown at age
 * 0. Particles keep offsets from the emitter's place at their birth; the emitter's current
 * position matters only when emitting and when rebuilding. Stopping ends emission alone, while a
 * reset also clears the particles and the clock.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"

namespace engine::particles {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Lets a rate that should land on a whole particle (10/s for 0.5 s) do so
// despite the rounding of many small steps.
constexpr double kOwedSlack = 1e-6;

// Stands in for a null config, so config_ can be dereferenced without a check.
const std::shared_ptr<const EmitterConfig>& emptyConfig() {
    static const std::shared_ptr<const EmitterConfig> empty = std::make_shared<EmitterConfig>();
    return empty;
}

float varied(float base, float variance) {
    // Base 10 with variance 2 gives 8 to 12. A random number is drawn even when the variance is 0,
    // so adding, dropping or reordering calls changes what a seeded run produces.
    return base + variance * engine::Random::shared().minusOneToOne();
}

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

Rgba variedColor(const Rgba& base, const Rgba& variance) {
    Rgba color;
    color.r = clamp01(varied(base.r, variance.r));
    color.g = clamp01(varied(base.g, variance.g));
    color.b = clamp01(varied(base.b, variance.b));
    color.a = clamp01(varied(base.a, variance.a));
    return color;
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

Emitter::Emitter(std::shared_ptr<const EmitterConfig> config)
    : config_(config ? std::move(config) : emptyConfig()) {
    const int pool = config_->valid ? config_->maxParticles : 0;
    // emitFor never lets live_ grow past the pool, so with this reserve push_back does not
    // reallocate.
    live_.reserve(size_t(pool));
    draws_.reserve(size_t(pool));
    duration_ = config_->duration;
    emitting_ = pool > 0;
}

void Emitter::update(float dt, Vec2 emitterPosition) {
    if (dt < 0.0f) dt = 0.0f;

    // Age and move, keeping the survivors in birth order.
    size_t kept = 0;
    for (Particle& particle : live_) {
        // Age moves on before advance, which computes the circling motion from it. The check that
        // follows also guarantees age < life, so advance never divides by a zero life.
        particle.age += dt;
        if (particle.age >= particle.life) continue;
        advance(particle, dt);
        // Survivors slide down over the dead in place; kept never passes the element being read.
        live_[kept++] = particle;
    }
    live_.resize(kept);

    if (emitting_) {
        float window = dt;
        // Only the part of the step inside the duration emits. With duration 1, elapsed 0.9 and dt
        // 0.25 the window is 0.1, so a long frame does not emit too much.
        if (duration_ >= 0.0f) window = float(std::clamp(double(duration_) - elapsed_, 0.0, double(dt)));
        emitFor(window, emitterPosition);
        elapsed_ += dt;
        if (duration_ >= 0.0f && elapsed_ >= duration_) stop();
    }

    // Runs even after emission has stopped, because the particles still age and the emitter may
    // have moved.
    rebuildDraws(emitterPosition);
}

void Emitter::emitFor(float seconds, Vec2 emitterPosition) {
    const size_t pool = size_t(config_->maxParticles);
    // Fractions carry over: at 60 per second and steps of 0.025 s, the first step owes 1.5 and
    // emits 1, the next owes 0.5 + 1.5 and emits 2.
    owed_ += double(config_->emissionRate) * seconds;
    const double due = std::floor(owed_ + kOwedSlack);
    // What the pool cannot take now is dropped, not owed: a pool that frees
    // up is refilled at the rate, never flooded with a backlog.
    owed_ = std::max(0.0, owed_ - due);
    // Counting in double avoids converting a very large due to an integer; the full pool ends the
    // loop early.
    for (double n = 0; n < due && live_.size() < pool; n += 1) emit(emitterPosition);
}

void Emitter::emit(Vec2 emitterPosition) {
    const EmitterConfig& c = *config_;
    Particle p;
    p.birthPlace = emitterPosition;
    p.offset.x = varied(0.0f, c.sourcePositionVariance.x);
    p.offset.y = varied(0.0f, c.sourcePositionVariance.y);
    // A life clipped to 0 is drawn once as finished and retired by the next update.
    p.life = std::max(0.0f, varied(c.lifespan, c.lifespanVariance));

    p.startColor = variedColor(c.startColor, c.startColorVariance);
    p.endColor = variedColor(c.finishColor, c.finishColorVariance);
    p.startSize = std::max(0.0f, varied(c.startSize, c.startSizeVariance));
    // A finishSize of exactly -1 means the particle keeps its start size, and no random number is
    // drawn for the end.
    p.endSize = c.finishSize == -1.0f ? p.startSize : std::max(0.0f, varied(c.finishSize, c.finishSizeVariance));
    p.startRotation = varied(c.rotationStart, c.rotationStartVariance);
    p.endRotation = varied(c.rotationEnd, c.rotationEndVariance);

    const float direction = varied(c.angle, c.angleVariance) * kRadiansPerDegree;
    if (c.type == EmitterType::Gravity) {
        const float speed = varied(c.speed, c.speedVariance);
        p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
        p.radialAcceleration = varied(c.radialAcceleration, c.radialAccelerationVariance);
        p.tangentialAcceleration = varied(c.tangentialAcceleration, c.tangentialAccelerationVariance);
    } else {
        // The centre must be saved first, because offset is then overwritten with the starting
        // point on the circle. The radius runs from the maxRadius value to the minRadius one over
        // the particle's life.
        p.centre = p.offset;
        p.startAngle = direction;
        p.angularSpeed = varied(c.rotatePerSecond, c.rotatePerSecondVariance) * kRadiansPerDegree;
        p.startRadius = varied(c.maxRadius, c.maxRadiusVariance);
        p.endRadius = varied(c.minRadius, c.minRadiusVariance);
        p.offset = {p.centre.x + std::cos(direction) * p.startRadius,
                    p.centre.y + std::sin(direction) * p.startRadius};
    }
    live_.push_back(p);
}

void Emitter::advance(Particle& p, float dt) const {
    if (config_->type == EmitterType::Gravity) {
        // Radial pushes away from where the emitter stood at birth; tangential
        // turns counter-clockwise around it.
        Vec2 radial;
        const float distance = std::hypot(p.offset.x, p.offset.y);
        // At the birth origin there is no outward direction, and the guard avoids dividing by
        // zero.
        if (distance > 0.0f) radial = {p.offset.x / distance, p.offset.y / distance};
        const Vec2 tangential = {-radial.y, radial.x};
        const Vec2 acceleration = {
            config_->gravity.x + radial.x * p.radialAcceleration + tangential.x * p.tangentialAcceleration,
            config_->gravity.y + radial.y * p.radialAcceleration + tangential.y * p.tangentialAcceleration};
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, gravity -100 over 0.1 s gives speed -10 and a move of -1.
        p.velocity.x += acceleration.x * dt;
        p.velocity.y += acceleration.y * dt;
        p.offset.x += p.velocity.x * dt;
        p.offset.y += p.velocity.y * dt;
    } else {
        // Closed form from the age, so long lives do not drift.
        const float angle = p.startAngle + p.angularSpeed * p.age;
        const float radius = lerp(p.startRadius, p.endRadius, p.age / p.life);
        p.offset = {p.centre.x + std::cos(angle) * radius, p.centre.y + std::sin(angle) * radius};
    }
}

void Emitter::rebuildDraws(Vec2 emitterPosition) {
    draws_.clear();
    for (const Particle& p : live_) {
        const float t = p.life > 0.0f ? p.age / p.life : 1.0f;
        ParticleDraw draw;
        draw.position = p.offset;
        // Born with the emitter at x 100 and offset 5, a free particle gets 5 + 100 - 130 = -25
        // once the emitter is at 130, which is still 105 in the parent's space.
        if (positionType_ == PositionType::Free) {
            // Undo the emitter's travel since this particle's birth.
            draw.position.x += p.birthPlace.x - emitterPosition.x;
            draw.position.y += p.birthPlace.y - emitterPosition.y;
        }
        draw.size = lerp(p.startSize, p.endSize, t);
        draw.rotation = lerp(p.startRotation, p.endRotation, t);
        draw.color = {lerp(p.startColor.r, p.endColor.r, t), lerp(p.startColor.g, p.endColor.g, t),
                      lerp(p.startColor.b, p.endColor.b, t), lerp(p.startColor.a, p.endColor.a, t)};
        draws_.push_back(draw);
    }
}

void Emitter::stop() {
    emitting_ = false;
    // Dropping the owed fraction keeps it from counting towards a later emission.
    owed_ = 0.0;
}

void Emitter::resetSystem() {
    live_.clear();
    draws_.clear();
    elapsed_ = 0.0;
    owed_ = 0.0;
    // Repeats the constructor's condition, so a reset cannot start an emitter whose config is
    // invalid or has no pool. The duration is kept as last set.
    emitting_ = config_->valid && config_->maxParticles > 0;
}

}  // namespace engine::particles
