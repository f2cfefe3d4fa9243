#include "common/ScreenCover.h"

#include <algorithm>
#include <cmath>

#include "common/Globals.h"
#include "engine/director.h"

using namespace engine;

namespace {

// What the screen may show of the picture's parent, in the parent's units:
// the screen now, with room for a top banner that comes later and makes the
// layout shrink the scene (so more of the parent shows). An unsqueezed
// screen is never laid out again: its part of the parent is the design, to
// within half a unit.
Rect shownAround(const Node& parent) {
    const Rect screen = Director::instance().screenInWorld();
    const Vec2 a = parent.convertToNodeSpace({screen.minX(), screen.minY()});
    const Vec2 b = parent.convertToNodeSpace({screen.maxX(), screen.maxY()});
    const float w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
    const float room = Layout == ScreenLayout::Exact && !iPhone5 ? -0.5f : 0.08f * std::max(w, h);
    return {std::min(a.x, b.x) - room, std::min(a.y, b.y) - room, w + 2 * room, h + 2 * room};
}

// The picture's box in its parent at its full size (a close-up waits at scale 0).
Rect fullBox(const Sprite& picture) {
    const Size s = picture.contentSize();
    const Vec2 at = picture.position(), anchor = picture.anchorPoint();
    return {at.x - s.width * anchor.x, at.y - s.height * anchor.y, s.width, s.height};
}

}  // namespace

void mirrorToEdges(Sprite* picture) {
    if (!picture || !picture->parent() || !picture->texture()) return;
    const Size s = picture->contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    const Rect box = fullBox(*picture), shown = shownAround(*picture->parent());
    const bool left = shown.minX() < box.minX(), right = shown.maxX() > box.maxX();
    const bool below = shown.minY() < box.minY(), above = shown.maxY() > box.maxY();
    for (int col = -1; col <= 1; ++col)
        for (int row = -1; row <= 1; ++row) {
            if ((col == 0 && row == 0) || (col < 0 && !left) || (col > 0 && !right) || (row < 0 && !below) ||
                (row > 0 && !above))
                continue;
            Ptr<Sprite> copy = Sprite::create();
            copy->setTexture(picture->texture(), picture->imageName());
            copy->setAnchorPoint({0.5f, 0.5f});
            copy->setPosition({s.width * (0.5f + float(col)), s.height * (0.5f + float(row))});
            // Mirrored across the edge it meets, so the picture's edge rows meet their own.
            copy->setScale(col == 0 ? 1.0f : -1.0f, row == 0 ? 1.0f : -1.0f);
            picture->addChild(copy.get(), -1);
        }
}

void drawEdgesOut(Sprite* picture) {
    if (!picture || !picture->parent() || !picture->texture()) return;
    const Size s = picture->contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    const Rect box = fullBox(*picture), shown = shownAround(*picture->parent());
    // How far past each edge the screen may show: left, right, below, above.
    const float past[4] = {box.minX() - shown.minX(), shown.maxX() - box.maxX(), box.minY() - shown.minY(),
                           shown.maxY() - box.maxY()};
    // The band of the picture drawn on: two pixels, plain where a drawing keeps its edges plain.
    const float bandX = 2 / s.width, bandY = 2 / s.height;
    // Each strip reaches a unit under the picture, so no seam shows where they meet.
    constexpr float kUnder = 1;
    for (int col = -1; col <= 1; ++col)
        for (int row = -1; row <= 1; ++row) {
            const float wide = col < 0 ? past[0] : col > 0 ? past[1] : 0;
            const float high = row < 0 ? past[2] : row > 0 ? past[3] : 0;
            if ((col == 0 && row == 0) || (col != 0 && wide <= 0) || (row != 0 && high <= 0)) continue;
            const float x0 = col < 0 ? -wide : col > 0 ? s.width - kUnder : 0;
            const float y0 = row < 0 ? -high : row > 0 ? s.height - kUnder : 0;
            const float w = col == 0 ? s.width : wide + kUnder, h = row == 0 ? s.height : high + kUnder;
            const Rect part{col < 0 ? 0 : col > 0 ? 1 - bandX : 0, row < 0 ? 0 : row > 0 ? 1 - bandY : 0,
                            col == 0 ? 1 : bandX, row == 0 ? 1 : bandY};
            Ptr<Sprite> strip = Sprite::create();
            strip->setTexture(picture->texture(), picture->imageName());
            strip->setImagePart(part);
            strip->setAnchorPoint({0, 0});
            strip->setContentSize({w, h});
            strip->setPosition({x0, y0});
            picture->addChild(strip.get(), -1);
        }
}

void stretchToCover(Sprite* shade) {
    if (!shade || !shade->parent()) return;
    const Size s = shade->contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    const Rect shown = shownAround(*shade->parent());
    const Vec2 at = shade->position();
    const float halfW = std::max(at.x - shown.minX(), shown.maxX() - at.x);
    const float halfH = std::max(at.y - shown.minY(), shown.maxY() - at.y);
    const float k = std::max({1.0f, 2 * halfW / s.width, 2 * halfH / s.height});
    if (k > 1.0f) shade->setScale(shade->scaleX() * k, shade->scaleY() * k);
}

void extendToBottom(Sprite* table) {
    if (!table || !table->parent() || !table->texture()) return;
    const Size s = table->contentSize();
    if (s.width <= 0 || s.height <= 0) return;
    const Rect box = fullBox(*table), shown = shownAround(*table->parent());
    const float below = box.minY() - shown.minY();
    const float wider = std::max({0.0f, box.minX() - shown.minX(), shown.maxX() - box.maxX()});
    if (below <= 0 && wider <= 0) return;
    // The table's own picture stretched from its top edge down to the screen's
    // bottom, drawn behind it: below the table its front runs on.
    Ptr<Sprite> front = Sprite::create();
    front->setTexture(table->texture(), table->imageName());
    front->setAnchorPoint({0.5f, 1.0f});
    front->setPosition({s.width / 2, s.height});
    front->setScale((s.width + 2 * wider) / s.width, (s.height + std::max(below, 0.0f)) / s.height);
    table->addChild(front.get(), -1);
}
