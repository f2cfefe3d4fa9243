// Plain value types shared by the emitter's file format and its simulation.
// Kept here, apart from the scene graph, so the particle library stands alone.
#pragma once

namespace engine::particles {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

// Colour channels in [0, 1], as the designer files store them.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

}  // namespace engine::particles
