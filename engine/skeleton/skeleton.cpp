/*
 * Holds one character's pose and turns it into quads ready to draw. Local bone values come from
 * the setup pose or an animation, updateWorldTransform() turns them into world transforms, and
 * regionQuad() maps attachment corners through those, so it has to run after each change of pose
 * and before drawing or measuring. Slot flags record whether a colour or attachment came from an
 * animation, which lets the end of a pass undo values that are no longer keyed.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::skeleton {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180;

}  // namespace

void Slot::setColor(const Color& color) {
    color_ = color;
    // No longer the animation's colour, so replacing that animation keeps it.
    colorAnimated_ = false;
}

const RegionAttachment* Slot::attachment() const {
    return attachment_ < 0 ? nullptr : &skeleton_->attachments[std::size_t(attachment_)];
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // Bones and slots keep the same index as in the data. The raw pointers into it stay valid
        // because data_ shares its ownership.
        bones_[i].data = &data_->bones[i];
        bones_[i].parent = data_->bones[i].parent;
    }
    slots_.resize(data_->slots.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].skeleton_ = data_.get();
        slots_[i].data_ = &data_->slots[i];
    }
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.x = bone.data->x;
        bone.y = bone.data->y;
        bone.rotation = bone.data->rotation;
        bone.scaleX = bone.data->scaleX;
        bone.scaleY = bone.data->scaleY;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.color_ = slot.data_->color;
        slot.attachment_ = slot.data_->attachment;
        slot.colorAnimated_ = false;
        slot.attachmentAnimated_ = false;
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& bone : bones_) {
        const BoneData& data = *bone.data;
        // The bone's x axis points along rotation + shearX and its y axis 90 degrees further on.
        // Rotation 90 with scale 1 and no shear gives a = 0, b = -1, c = 1, d = 0, so (1, 0) maps
        // to (0, 1).
        const float angleX = (bone.rotation + data.shearX) * kRadians;
        const float angleY = (bone.rotation + 90 + data.shearY) * kRadians;
        const float la = std::cos(angleX) * bone.scaleX;
        const float lb = std::cos(angleY) * bone.scaleY;
        const float lc = std::sin(angleX) * bone.scaleX;
        const float ld = std::sin(angleY) * bone.scaleY;
        if (bone.parent < 0) {
            bone.a = la;
            bone.b = lb;
            bone.c = lc;
            bone.d = ld;
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            continue;
        }
        // Parents come first, so the parent's world transform is already current.
        const Bone& p = bones_[std::size_t(bone.parent)];
        bone.worldX = p.a * bone.x + p.b * bone.y + p.worldX;
        bone.worldY = p.c * bone.x + p.d * bone.y + p.worldY;
        // The parent's matrix times the local one: a point goes through the bone first, then
        // through the parent.
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

Bone* Skeleton::findBone(std::string_view name) {
    const int index = data_->findBone(name);
    return index < 0 ? nullptr : &bones_[std::size_t(index)];
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int index = data_->findSlot(name);
    return index < 0 ? nullptr : &slots_[std::size_t(index)];
}

bool Skeleton::regionQuad(std::size_t slotIndex, RegionQuad& out) const {
    const Slot& slot = slots_[slotIndex];
    const RegionAttachment* region = slot.attachment();
    // `out` is left untouched here, so a caller must check the result before using it.
    if (region == nullptr) return false;
    const Bone& bone = bones_[std::size_t(slot.bone())];
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = region->corners[i];
        out.corners[i] = {bone.a * p.x + bone.b * p.y + bone.worldX, bone.c * p.x + bone.d * p.y + bone.worldY};
    }
    out.uvs = region->uvs;
    out.page = region->page;
    // A view into the shared atlas, valid as long as the skeleton data lives.
    out.pageImage = data_->atlas.pages[std::size_t(region->page)].name;
    out.color = {slot.color_.r * region->color.r, slot.color_.g * region->color.g,
                 slot.color_.b * region->color.b, slot.color_.a * region->color.a};
    out.slot = &slot;
    return true;
}

Bounds Skeleton::bounds() const {
    Bounds box;
    bool any = false;
    forEachRegion([&](const RegionQuad& quad) {
        for (const Vec2& p : quad.corners) {
            // The first corner seeds the box; starting from the zero box would pull the origin
            // into it.
            if (!any) {
                box = {p.x, p.y, p.x, p.y};
                any = true;
            }
            box.minX = std::min(box.minX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxX = std::max(box.maxX, p.x);
            box.maxY = std::max(box.maxY, p.y);
        }
    });
    return box;
}

void Skeleton::beginAnimationPass() {
    for (Slot& slot : slots_) {
        slot.colorKeyedNow_ = false;
        slot.attachmentKeyedNow_ = false;
    }
}

void Skeleton::endAnimationPass() {
    for (Slot& slot : slots_) {
        // Animated in the last pass but not keyed in this one means the animation has let go, so
        // the setup value returns. A colour from setColor() survives, because that call cleared
        // colorAnimated_.
        if (slot.colorAnimated_ && !slot.colorKeyedNow_) slot.color_ = slot.data_->color;
        if (slot.attachmentAnimated_ && !slot.attachmentKeyedNow_) slot.attachment_ = slot.data_->attachment;
        // This pass becomes the previous one for the next call, so it has to come after the two
        // checks above.
        slot.colorAnimated_ = slot.colorKeyedNow_;
        slot.attachmentAnimated_ = slot.attachmentKeyedNow_;
    }
}

}  // namespace engine::skeleton
