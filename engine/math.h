// Small value types of the 2-D engine: points, sizes, rectangles, colours and
// the 3×3 matrix that places a node in its parent (affine, or projective for
// the perspective of a 3-D tilt).
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size{w, h} {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // Inclusive on every edge, so a point-sized box can still be met.
    bool containsPoint(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersectsRect(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color4B&) const = default;
};

// Row-major homogeneous 3×3 matrix acting on column vectors (x, y, 1).
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    static Mat3 identity() { return {}; }
    static Mat3 translation(float tx, float ty) { return {{1, 0, tx, 0, 1, ty, 0, 0, 1}}; }
    static Mat3 scaling(float sx, float sy) { return {{sx, 0, 0, 0, sy, 0, 0, 0, 1}}; }
    // Clockwise turn in degrees, the engine's rotation direction.
    static Mat3 rotationClockwise(float degrees) {
        const float r = degrees * float(M_PI) / 180.0f, c = std::cos(r), s = std::sin(r);
        return {{c, s, 0, -s, c, 0, 0, 0, 1}};
    }

    Mat3 operator*(const Mat3& o) const {
        Mat3 out;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                out.m[row * 3 + col] = m[row * 3] * o.m[col] + m[row * 3 + 1] * o.m[3 + col] + m[row * 3 + 2] * o.m[6 + col];
        return out;
    }
    Vec2 apply(Vec2 p) const {
        const float w = m[6] * p.x + m[7] * p.y + m[8];
        const float x = m[0] * p.x + m[1] * p.y + m[2], y = m[3] * p.x + m[4] * p.y + m[5];
        return w == 1.0f || w == 0.0f ? Vec2{x, y} : Vec2{x / w, y / w};
    }
    float determinant() const {
        return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
    }
    // Inverse; a singular matrix yields the identity (callers guard scale 0 before asking).
    Mat3 inverse() const {
        const float det = determinant();
        if (det == 0.0f || !std::isfinite(det)) return {};
        const float k = 1.0f / det;
        return {{(m[4] * m[8] - m[5] * m[7]) * k, (m[2] * m[7] - m[1] * m[8]) * k, (m[1] * m[5] - m[2] * m[4]) * k,
                 (m[5] * m[6] - m[3] * m[8]) * k, (m[0] * m[8] - m[2] * m[6]) * k, (m[2] * m[3] - m[0] * m[5]) * k,
                 (m[3] * m[7] - m[4] * m[6]) * k, (m[1] * m[6] - m[0] * m[7]) * k, (m[0] * m[4] - m[1] * m[3]) * k}};
    }
};

}  // namespace engine
