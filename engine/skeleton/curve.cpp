/*
 * Stores one easing curve per key and evaluates it, each add call growing kinds_ and sampleStart_
 * together so that both stay indexed by key.
 */
#include "engine/skeleton/curve.h"

#include <algorithm>

namespace engine::skeleton {

void CurveTable::addLinear() {
    kinds_.push_back(Kind::Linear);
    // A filler that keeps the index in step; ease() reads it for beziers alone.
    sampleStart_.push_back(0);
}

void CurveTable::addStepped() {
    kinds_.push_back(Kind::Stepped);
    sampleStart_.push_back(0);
}

void CurveTable::addBezier(float cx1, float cy1, float cx2, float cy2) {
    // Time must keep moving forward along the curve, so the x controls stay in [0, 1].
    cx1 = std::clamp(cx1, 0.0f, 1.0f);
    cx2 = std::clamp(cx2, 0.0f, 1.0f);
    kinds_.push_back(Kind::Bezier);
    sampleStart_.push_back(std::uint32_t(samples_.size()));
    for (int i = 1; i <= kSamples; ++i) {
        // Runs from 1/16 to 15/16; ease() supplies both ends itself.
        const float s = float(i) / float(kSamples + 1);
        const float r = 1 - s;
        const float w1 = 3 * r * r * s, w2 = 3 * r * s * s, w3 = s * s * s;
        // The start point (0, 0) adds nothing and the end point (1, 1) adds w3.
        samples_.push_back(w1 * cx1 + w2 * cx2 + w3);
        samples_.push_back(w1 * cy1 + w2 * cy2 + w3);
    }
}

float CurveTable::ease(std::size_t key, float t) const {
    if (key >= kinds_.size()) return t;
    switch (kinds_[key]) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    const float* points = samples_.data() + sampleStart_[key];
    float prevX = 0, prevY = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const float x = i < kSamples ? points[2 * i] : 1.0f;
        const float y = i < kSamples ? points[2 * i + 1] : 1.0f;
        if (x >= t) {
            // Avoids dividing by zero when two samples share an x.
            if (x <= prevX) return y;
            return prevY + (y - prevY) * (t - prevX) / (x - prevX);
        }
        prevX = x;
        prevY = y;
    }
    return 1;
}

}  // namespace engine::skeleton
