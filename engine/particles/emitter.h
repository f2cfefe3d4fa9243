// One particle emitter's simulation, apart from any scene graph: the owner
// calls update with the frame's step and the emitter's position in its
// parent's space, then draws one quad per entry of particles().
// Random numbers come from engine::Random::shared(), so a seeded run repeats.
// The particle pool is allocated once; updates do not allocate.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/particles/emitter_config.h"
#include "engine/particles/particle_types.h"

namespace engine::particles {

enum class PositionType {
    Free,      // a particle stays where it was born when the emitter moves on
    Relative,  // live particles move with the emitter
};

// One particle as the owner draws it.
struct ParticleDraw {
    Vec2 position;   // centre, in the emitter's local drawing space
    float size;      // edge length of the square quad
    float rotation;  // degrees, in the file's sense
    Rgba color;
};

class Emitter {
public:
    // An invalid or missing config gives an emitter that never emits.
    explicit Emitter(std::shared_ptr<const EmitterConfig> config);

    const EmitterConfig& config() const { return *config_; }

    // Advances live particles by dt, retires the dead, then emits what the
    // rate owes for this step (no more than the pool holds, and only within
    // the emission duration).
    void update(float dt, Vec2 emitterPosition);

    // Stops emitting; live particles live out their lives.
    void stop();
    // Clears every particle and starts emitting from the beginning.
    void resetSystem();

    // Emitting, or still showing particles. A finished emitter is inactive.
    bool isActive() const { return emitting_ || !live_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return int(live_.size()); }

    // Seconds of emission from the start; kEmitForever (any negative) emits until stopped.
    void setDuration(float seconds) { duration_ = seconds; }
    float duration() const { return duration_; }

    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType positionType() const { return positionType_; }

    // Draw data of the live particles, oldest first, as of the last update.
    std::span<const ParticleDraw> particles() const { return draws_; }

private:
    struct Particle {
        Vec2 offset;      // from the emitter's origin at birth
        Vec2 birthPlace;  // emitter position at birth, parent space
        float age = 0.0f;
        float life = 0.0f;
        float startSize = 0.0f, endSize = 0.0f;
        float startRotation = 0.0f, endRotation = 0.0f;
        Rgba startColor, endColor;
        // Gravity mode.
        Vec2 velocity;
        float radialAcceleration = 0.0f;
        float tangentialAcceleration = 0.0f;
        // Radial mode: circling a centre at the birth spread. Radians.
        Vec2 centre;
        float startAngle = 0.0f;
        float angularSpeed = 0.0f;
        float startRadius = 0.0f, endRadius = 0.0f;
    };

    void advance(Particle& particle, float dt) const;
    void emit(Vec2 emitterPosition);
    void emitFor(float seconds, Vec2 emitterPosition);
    void rebuildDraws(Vec2 emitterPosition);

    std::shared_ptr<const EmitterConfig> config_;
    std::vector<Particle> live_;
    std::vector<ParticleDraw> draws_;
    float duration_ = kEmitForever;
    PositionType positionType_ = PositionType::Free;
    bool emitting_ = false;
    double elapsed_ = 0.0;  // seconds since start or reset
    double owed_ = 0.0;     // fractional particles the rate has earned
};

}  // namespace engine::particles
