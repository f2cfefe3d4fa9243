/*
 * Looks up parts of a loaded skeleton by name with linear searches that return the first match, as
 * an index or, for animations, as a pointer into the vector.
 */
#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton {

int SkeletonData::findBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return int(i);
    }
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return int(i);
    }
    return -1;
}

int SkeletonData::findAttachment(int slot, std::string_view name) const {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // Different slots may use the same attachment name, so the slot has to match as well.
        if (attachments[i].slot == slot && attachments[i].name == name) return int(i);
    }
    return -1;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const Animation& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

}  // namespace engine::skeleton
