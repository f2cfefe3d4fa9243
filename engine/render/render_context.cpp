/*
 * Turns an image's local rectangle and texture coordinates into four screen-pixel vertices and
 * passes them to the renderer as two triangles, every path ending in drawQuad.
 */
#include "engine/render/renderer.h"

namespace engine {

void RenderContext::drawQuad(const Texture* texture, const Mat3& toScreen, const Vec2 corners[4], const Vec2 uvs[4],
                             Color4B color) {
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = toScreen.apply(corners[i]);
        v[i] = {p.x, p.y, uvs[i].x, uvs[i].y, color};
    }
    // SdlRenderer recognises a quad by exactly this index order, and only then cuts a tilted one
    // along its perspective.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer_.drawTriangles(texture, v, 4, kIndices, 6);
}

void RenderContext::drawImage(const Texture* texture, const Mat3& toScreen, Size s, Color4B color, bool flippedX) {
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    const float u0 = flippedX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const Vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    drawQuad(texture, toScreen, corners, uvs, color);
}

void RenderContext::drawImagePart(const Texture* texture, const Mat3& toScreen, Size s, Color4B color,
                                  const Rect& part) {
    const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
    // The texture's rows run down from its top.
    const float u0 = part.minX(), u1 = part.maxX(), v0 = 1.0f - part.minY(), v1 = 1.0f - part.maxY();
    // A part with minY 0.25 and maxY 0.75 gives v0 = 0.75 at the bottom corners and v1 = 0.25 at
    // the top.
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    drawQuad(texture, toScreen, corners, uvs, color);
}

}  // namespace engine
