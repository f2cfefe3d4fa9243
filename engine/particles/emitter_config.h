// What a particle-designer property list describes: one emitter's settings.
// Loading never throws: a missing or malformed file gives a config with
// valid == false and one log line naming the file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/particle_types.h"

namespace engine::particles {

// Duration value meaning "emit until stopped".
inline constexpr float kEmitForever = -1.0f;
// More particles than this in one emitter is a broken file, not a design.
inline constexpr int kMaxParticlesLimit = 20000;

enum class EmitterType { Gravity = 0, Radial = 1 };

struct EmitterConfig {
    bool valid = false;
    std::string name;  // the file it came from, for diagnostics

    int maxParticles = 0;
    float duration = kEmitForever;  // seconds; negative emits until stopped
    float emissionRate = 0.0f;      // particles per second, already resolved
    EmitterType type = EmitterType::Gravity;

    // Both modes. Angles in degrees, counter-clockwise from +x, y up.
    float angle = 0.0f, angleVariance = 0.0f;
    float lifespan = 0.0f, lifespanVariance = 0.0f;
    float startSize = 0.0f, startSizeVariance = 0.0f;
    float finishSize = 0.0f, finishSizeVariance = 0.0f;  // finishSize -1: same as start
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    // The designer's canvas position of the emitter: the owner may use it as
    // the node's first position. Particles are born at the emitter's own
    // origin, spread by the variance.
    Vec2 sourcePosition, sourcePositionVariance;
    Rgba startColor, startColorVariance;
    Rgba finishColor, finishColorVariance;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelerationVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelerationVariance = 0.0f;

    // Radial mode: the radius goes from maxRadius at birth to minRadius at death.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f;
    float minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;  // degrees

    // GL blend factors as the file stores them (770 = source alpha, 1 = one).
    int blendSource = 770;
    int blendDestination = 771;

    std::string textureFileName;        // as written, relative to the file
    std::vector<uint8_t> textureImage;  // decoded embedded image file, or empty
};

// Parses property-list text; `name` is only used in the log line.
EmitterConfig parseEmitterConfig(std::string_view text, std::string_view name);
EmitterConfig loadEmitterConfig(const std::filesystem::path& file);

}  // namespace engine::particles
