/*
 * Samples an animation's timelines at a given time and writes the result into a skeleton's bones
 * and slots. Each timeline finds the key at or before that time; bones and colors then ease toward
 * the next key, while attachments switch in steps. Before its first key a timeline yields the
 * setup value, and after its last key it holds that key.
 */
#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton {

namespace {

// Index of the last key at or before `time`; -1 before the first key.
int keyAt(const std::vector<float>& times, float time) {
    // Needs ascending times. With keys at 0, 1 and 2, time 1 gives index 1; among equal times the
    // last one wins.
    return int(std::upper_bound(times.begin(), times.end(), time) - times.begin()) - 1;
}

// Fraction of the way from key k to key k + 1.
float between(const std::vector<float>& times, int k, float time) {
    // Key k + 1 must exist, so callers check for a last key first.
    const float t0 = times[std::size_t(k)];
    const float t1 = times[std::size_t(k) + 1];
    return t1 > t0 ? std::clamp((time - t0) / (t1 - t0), 0.0f, 1.0f) : 1.0f;
}

// Turns between two rotation keys take the short way round.
float shortestTurn(float degrees) {
    // The result lies in [-180, 180): 270 becomes -90, and 180 becomes -180.
    return degrees - 360 * std::floor((degrees + 180) / 360);
}

// Keys are relative to the setup pose: rotation and translation are added to it, scale multiplies
// it. Hence the identity of 1 for scale and 0 otherwise, which leaves the setup value unchanged
// before the first key.
void applyBone(const BoneTimeline& timeline, float time, Bone& bone) {
    const BoneData& setup = *bone.data;
    const int k = keyAt(timeline.times, time);
    const std::size_t stride = timeline.property == BoneTimeline::Property::Rotate ? 1 : 2;
    const float identity = timeline.property == BoneTimeline::Property::Scale ? 1.0f : 0.0f;
    float value[2] = {identity, identity};
    if (k >= 0) {
        // Values are packed by key: one float for a rotation, an x and y pair for the rest.
        const float* from = &timeline.values[std::size_t(k) * stride];
        for (std::size_t i = 0; i < stride; ++i) value[i] = from[i];
        if (std::size_t(k) + 1 < timeline.times.size()) {
            const float p = timeline.curves.ease(std::size_t(k), between(timeline.times, k, time));
            const float* to = from + stride;
            if (stride == 1) {
                // From 170 to -170 the turn is +20, so halfway gives 180 rather than 0.
                value[0] = from[0] + shortestTurn(to[0] - from[0]) * p;
            } else {
                value[0] = from[0] + (to[0] - from[0]) * p;
                value[1] = from[1] + (to[1] - from[1]) * p;
            }
        }
    }
    switch (timeline.property) {
        case BoneTimeline::Property::Rotate:
            bone.rotation = setup.rotation + value[0];
            break;
        case BoneTimeline::Property::Translate:
            bone.x = setup.x + value[0];
            bone.y = setup.y + value[1];
            break;
        case BoneTimeline::Property::Scale:
            bone.scaleX = setup.scaleX * value[0];
            bone.scaleY = setup.scaleY * value[1];
            break;
    }
}

// Unlike bone values, keyed colors replace the setup color instead of building on it.
Color colorAt(const ColorTimeline& timeline, float time, const Color& setup) {
    const int k = keyAt(timeline.times, time);
    if (k < 0) return setup;
    const Color& from = timeline.colors[std::size_t(k)];
    if (std::size_t(k) + 1 >= timeline.times.size()) return from;
    const Color& to = timeline.colors[std::size_t(k) + 1];
    const float p = timeline.curves.ease(std::size_t(k), between(timeline.times, k, time));
    return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
            from.a + (to.a - from.a) * p};
}

}  // namespace

// Only properties that have a timeline are written, and they are overwritten without mixing, so of
// several animations applied in turn the last one wins. The time is used as given; looping and
// clamping are up to the caller.
void Animation::apply(float time, Skeleton& skeleton) const {
    const std::span<Bone> bones = skeleton.bones();
    for (const BoneTimeline& timeline : boneTimelines) applyBone(timeline, time, bones[std::size_t(timeline.bone)]);

    const std::span<Slot> slots = skeleton.slots();
    for (const ColorTimeline& timeline : colorTimelines) {
        Slot& slot = slots[std::size_t(timeline.slot)];
        slot.color_ = colorAt(timeline, time, slot.data_->color);
        slot.colorKeyedNow_ = slot.colorAnimated_ = true;
    }
    for (const AttachmentTimeline& timeline : attachmentTimelines) {
        Slot& slot = slots[std::size_t(timeline.slot)];
        const int k = keyAt(timeline.times, time);
        slot.attachment_ = k < 0 ? slot.data_->attachment : timeline.attachments[std::size_t(k)];
        slot.attachmentKeyedNow_ = slot.attachmentAnimated_ = true;
    }
}

}  // namespace engine::skeleton
