// What a loaded skeleton file holds: bones, slots, region attachments and
// animations. Loaded once and shared read-only by every instance of the
// character (see skeleton.h for the per-instance pose).
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/curve.h"

namespace engine::skeleton {

class Skeleton;

struct Vec2 {
    float x = 0;
    float y = 0;
};

// Colour as RGBA floats in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float length = 0;
    float x = 0, y = 0, rotation = 0;  // setup pose relative to the parent; degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float shearX = 0, shearY = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    int attachment = -1;  // setup attachment, index into SkeletonData::attachments; -1 for none
};

// An atlas region placed on a bone. Everything needed to draw it is worked
// out at load time; only the bone's world transform changes.
struct RegionAttachment {
    std::string name;  // the name slots and timelines use
    int slot = 0;
    int page = 0;      // index into Atlas::pages
    Color color;       // multiplied with the slot's colour
    float width = 0, height = 0;
    // Corners in the bone's space, y up: bottom-left, top-left, top-right, bottom-right of the image.
    std::array<Vec2, 4> corners;
    // Texture coordinates of the same corners, 0..1 on the page, v down from the top edge.
    std::array<Vec2, 4> uvs;
};

struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    Property property = Property::Rotate;
    int bone = 0;
    std::vector<float> times;
    std::vector<float> values;  // one per key for rotate, x then y for translate and scale
    CurveTable curves;
};

struct ColorTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<Color> colors;
    CurveTable curves;
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<int> attachments;  // -1 hides the slot
};

struct Animation {
    std::string name;
    float duration = 0;  // the latest key time of all its timelines
    std::vector<BoneTimeline> boneTimelines;
    std::vector<ColorTimeline> colorTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;

    // Poses the skeleton at `time` seconds into the animation. Keyed bone values
    // are offsets from the setup pose; keyed slots are marked as animated.
    void apply(float time, Skeleton& skeleton) const;
};

struct SkeletonData {
    std::string name;  // the file it came from, for log lines
    float width = 0, height = 0;  // the editor's setup-pose bounds, times the load scale
    Atlas atlas;
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // in draw order, back to front
    std::vector<RegionAttachment> attachments;  // the default skin's region attachments
    std::vector<Animation> animations;

    int findBone(std::string_view name) const;  // -1 when absent
    int findSlot(std::string_view name) const;
    int findAttachment(int slot, std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

}  // namespace engine::skeleton
