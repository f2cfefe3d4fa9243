// One character on screen: the pose of every bone and slot over shared
// skeleton data. All state is sized at construction, so posing, world
// transforms and walking the regions never allocate.
#pragma once
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton {

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    // Local pose relative to the parent.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // World transform in skeleton space (y up): point p maps to
    // (a·p.x + b·p.y + worldX, c·p.x + d·p.y + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;
};

class Slot {
public:
    const SlotData& data() const { return *data_; }
    int bone() const { return data_->bone; }
    const Color& color() const { return color_; }
    // The game's own colour stays until an animation keys this slot's colour.
    void setColor(const Color& color);
    // nullptr when the slot shows nothing.
    const RegionAttachment* attachment() const;

private:
    friend class Skeleton;
    friend struct Animation;

    const SkeletonData* skeleton_ = nullptr;
    const SlotData* data_ = nullptr;
    Color color_;
    int attachment_ = -1;
    // Whether the animations being played own the colour / attachment, and
    // whether one keyed it in the pass being applied now.
    bool colorAnimated_ = false, colorKeyedNow_ = false;
    bool attachmentAnimated_ = false, attachmentKeyedNow_ = false;
};

// One region ready to draw: two triangles (0, 1, 2) and (0, 2, 3).
struct RegionQuad {
    std::array<Vec2, 4> corners;  // skeleton space, y up: bottom-left, top-left, top-right, bottom-right
    std::array<Vec2, 4> uvs;      // 0..1 on the page, v down from the page's top edge
    int page = 0;                 // index into the atlas pages
    std::string_view pageImage;   // that page's image file name
    Color color;                  // slot colour × attachment colour
    const Slot* slot = nullptr;
};

struct Bounds {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();  // also forgets colours the game set
    void updateWorldTransform();

    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    std::span<Bone> bones() { return bones_; }
    std::span<const Bone> bones() const { return bones_; }
    std::span<Slot> slots() { return slots_; }  // draw order
    std::span<const Slot> slots() const { return slots_; }

    // Calls visit(const RegionQuad&) for every slot showing a region, back to
    // front, using the world transforms of the last updateWorldTransform().
    // Transparent slots are visited too; skipping them is the renderer's call.
    template <class Visit>
    void forEachRegion(Visit&& visit) const {
        RegionQuad quad;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (regionQuad(i, quad)) visit(static_cast<const RegionQuad&>(quad));
        }
    }

    // Box around every region shown, in skeleton space; all zero when none is shown.
    Bounds bounds() const;

private:
    friend class AnimationState;

    // Around each pass over the tracks: slots no longer keyed by any
    // animation go back to their setup values.
    void beginAnimationPass();
    void endAnimationPass();

    bool regionQuad(std::size_t slotIndex, RegionQuad& out) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine::skeleton
