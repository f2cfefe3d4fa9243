// How a timeline moves from one key to the next: straight, held until the
// next key, or eased along a cubic bezier. Beziers are sampled once at load
// time so that playing them is a short table walk.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::skeleton {

class CurveTable {
public:
    // One call per key, in key order; the last key's curve is never used.
    void addLinear();
    void addStepped();
    // Control points of the curve from (0, 0) to (1, 1); x is time, y is progress.
    void addBezier(float cx1, float cy1, float cx2, float cy2);

    // Progress from key `key` towards the next one, given the fraction t in
    // [0, 1] of the time between them.
    float ease(std::size_t key, float t) const;

private:
    enum class Kind : std::uint8_t { Linear, Stepped, Bezier };
    static constexpr int kSamples = 15;  // points between the two ends

    std::vector<Kind> kinds_;
    std::vector<std::uint32_t> sampleStart_;  // per key, into samples_ (beziers only)
    std::vector<float> samples_;              // x, y pairs
};

}  // namespace engine::skeleton
