// Hint gestures: a hand (or arrow, or ring) that shows without words what to
// do next. Each loop cycle starts by placing the hint at its first point.
#include <limits>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/trace.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// At about 1.1 s a cycle this count lasts well over a century, so a counted repeat can stand as
// the last step of a sequence, after the start delay.
constexpr uint32_t kEndless = std::numeric_limits<uint32_t>::max();
// Higher than the 50 at which PlayCompPar adds its burst.
constexpr int kHintZ = 100;

// A hold is traced only where there is one.
void traceHint(const char* kind, std::initializer_list<Vec2> points, float hold = 0) {
    // Leaves before any JSON is built, so a gesture costs no tracing work while the trace is off.
    if (!Trace::enabled()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (Vec2 p : points) list.push_back({p.x, p.y});
    nlohmann::ordered_json event{{"ev", "hint"}, {"kind", kind}, {"points", list}};
    // Plain and held moves share the kind "move"; this field is what tells them apart in the
    // trace.
    if (hold > 0) event["hold"] = hold;
    Trace::emit(event);
}

}  // namespace

// The hint waits at kParked until the first place() of its loop brings it to the gesture. `anchor`
// is the spot of the picture that lands on the point, as a fraction of its size. No pointer is
// kept: the tag is how ClearInstruction finds the hint again.
Sprite* GeneratorClass2::makeHint(Node* parent, const char* image, Vec2 anchor, int tag) {
    Sprite* hint = GetSprite(parent, 1.0f, image, kParked, kHintZ);
    hint->setAnchorPoint(anchor);
    hint->setTag(tag);
    return hint;
}

// The stroke takes 0.8 s whatever the distance, so a longer way means a faster hand; the tagged
// overload keeps the speed constant instead.
void GeneratorClass2::SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, float delay) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.2f, 0.9f}, kHintTag);
    hint->runAction(sequence(delayTime(delay),
                             repeat(sequence(place(start), moveTo(0.8, end), delayTime(0.3)), kEndless)));
    traceHint("move", {start, end});
}

void GeneratorClass2::SetHeldMoveInstruction(Node* parent, Vec2 start, Vec2 end, float hold, float delay) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.2f, 0.9f}, kHintTag);
    // The hold lengthens the rest at the end point: a hold of 1 gives 1.3 s there before the hand
    // jumps back to the start.
    ActionPtr loop = sequence(place(start), moveTo(0.8, end), delayTime(0.3 + double(hold)));
    hint->runAction(sequence(delayTime(delay), repeat(std::move(loop), kEndless)));
    traceHint("move", {start, end}, hold);
}

void GeneratorClass2::SetDoubleMoveInstruction(Node* parent, Vec2 a, Vec2 b, Vec2 c, float delay, float hold) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.2f, 0.9f}, kHintTag);
    // Both legs run at 600 units a second, so the hand keeps its pace through the corner: legs of
    // 300 and 600 units take 0.5 s and 1 s.
    const double d1 = a.distance(b) / 600.0, d2 = b.distance(c) / 600.0;
    hint->runAction(sequence(delayTime(delay), repeat(sequence(place(a), delayTime(0.1), moveTo(d1, b), delayTime(0),
                                                               moveTo(d2, c), delayTime(0.2 + double(hold))),
                                                      kEndless)));
    traceHint("double", {a, b, c}, hold);
}

void GeneratorClass2::SetScaleInstruction(Node* parent, Vec2 point, float delay) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.1f, 0.9f}, kHintTag);
    // Each pulse ends back at scale 1.0, so the next cycle starts from the same size.
    hint->runAction(sequence(delayTime(delay),
                             repeat(sequence(place(point), scaleTo(0.3, 1.1f), scaleTo(0.3, 1.0f), delayTime(0.2)),
                                    kEndless)));
    traceHint("tap", {point});
}

void GeneratorClass2::SetJumpInstruction(Node* parent, Vec2 point, float delay) {
    Sprite* hint = makeHint(parent, "IndicationA.png", {0.5f, 1.0f}, kHintTag);
    // The jump's target is the point itself, so the hand hops on the spot: two hops 25 high in 0.4
    // s, then half a second of rest.
    hint->runAction(sequence(delayTime(delay),
                             repeat(sequence(place(point), jumpTo(0.4, point, 25, 2), delayTime(0.5)), kEndless)));
    traceHint("jump", {point});
}

void GeneratorClass2::SetMoveInstruction(Node* parent, Vec2 start, Vec2 end, int tag, float /*delay*/) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.1f, 0.9f}, tag);
    // The loop starts at once and is the whole action, so repeatForever serves here in place of a
    // counted repeat. The time follows the distance: 300 units take 0.5 s.
    hint->runAction(repeatForever(sequence(place(start), moveTo(start.distance(end) / 600.0, end), delayTime(0.3))));
    traceHint("move", {start, end});
}

void GeneratorClass2::SetScaleInstruction(Node* parent, Vec2 point, int tag, float /*delay*/) {
    Sprite* hint = makeHint(parent, "Indication.png", {0.1f, 0.9f}, tag);
    hint->runAction(
        repeatForever(sequence(place(point), scaleTo(0.3, 1.1f), scaleTo(0.3, 1.0f), delayTime(0.2))));
    traceHint("tap", {point});
}

void GeneratorClass2::SetArrowInstruction(Node* parent, Vec2 point, int tag, float delay) {
    // The negative anchor height lies below the picture, so the arrow floats above its point: one
    // 100 pixels high has its lower edge 20 above it.
    Sprite* hint = makeHint(parent, "arrowHint.png", {0.5f, -0.2f}, tag);
    hint->setOpacity(0);
    // The fade stands outside the repeat, so it runs once. The two moves cancel out, and place()
    // starts each cycle from the exact point.
    hint->runAction(sequence(delayTime(delay), fadeIn(0.2),
                             repeat(sequence(place(point), moveBy(0.4, {0, -15}), moveBy(0.3, {0, 15}), delayTime(0.2)),
                                    kEndless)));
    traceHint("arrow", {point});
}

void GeneratorClass2::SetRoundInstruction(Node* parent, Vec2 point, int tag, float /*delay*/) {
    Sprite* hint = makeHint(parent, "CS_1902020_CMN_UT_RedRoundHint.png", {0.5f, 0.5f}, tag);
    hint->runAction(repeatForever(sequence(place(point), scaleTo(0.3, 1.2f), scaleTo(0.3, 1.0f))));
    traceHint("ring", {point});
}

void GeneratorClass2::ClearInstruction(Node* parent) { ClearInstruction(parent, kHintTag); }

// Does nothing when no child has the tag, so it can be called without knowing whether a hint is
// up. The loops do not end by themselves; a hint stays until it is removed.
void GeneratorClass2::ClearInstruction(Node* parent, int tag) {
    if (Node* hint = parent->childByTag(tag)) {
        hint->stopAllActions();
        hint->removeFromParent(true);
    }
}

// Only the visibility changes: the hint keeps its tag and its actions, so show_indication brings
// back the same node. Hints made under another tag are not touched.
void GeneratorClass2::hide_indication(Node* parent) {
    if (Node* hint = parent->childByTag(kHintTag)) hint->setVisible(false);
}

void GeneratorClass2::show_indication(Node* parent) {
    if (Node* hint = parent->childByTag(kHintTag)) hint->setVisible(true);
}
