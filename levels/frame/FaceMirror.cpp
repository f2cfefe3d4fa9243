#include "levels/frame/FaceMirror.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

// Above the close-ups and the tools in hand, below the corner buttons and the hint.
constexpr int kMirrorZ = 10;
// The slots of the face; the rest of the body is hidden in the mirror.
constexpr std::array<std::string_view, 8> kFace = {"head", "eye_l", "eye_r", "brow_l",
                                                   "brow_r", "mouth", "tears_l", "tears_r"};
// The head's picture is 270 wide: at this scale it fills the disc with a rim to spare.
constexpr float kFaceScale = 0.36f;

}  // namespace

Vec2 FaceMirror::middle() { return {706, float(ToolPosI5 + 950)}; }

FaceMirror* FaceMirror::create(Node* layer, SkeletonAnimation* patient, const std::string& skeletonName) {
    Ptr<FaceMirror> mirror = make<FaceMirror>();
    mirror->patient_ = patient;
    mirror->setPosition(middle());
    mirror->setScale(0);
    Gen->GetSprite(mirror.get(), 1, "CMN_FaceMirrorBack.png", {0, 0});
    SkeletonAnimation* face = Gen->GetSpineAnimation(mirror.get(), kFaceScale, skeletonName, {0, 0}, "Idle_eb_happy");
    // The head's middle in the setup pose goes to the disc's middle.
    Vec2 head{0, 0};
    if (const skeleton::Skeleton* pose = face->posed()) {
        pose->forEachRegion([&](const skeleton::RegionQuad& quad) {
            if (quad.slot->data().name != "head") return;
            for (const auto& corner : quad.corners) head = head + Vec2{corner.x, corner.y} * 0.25f;
        });
        for (const skeleton::Slot& slot : pose->slots())
            if (std::find(kFace.begin(), kFace.end(), slot.data().name) == kFace.end())
                if (skeleton::Slot* hidden = face->findSlot(slot.data().name)) {
                    skeleton::Color c = hidden->color();
                    c.a = 0;
                    hidden->setColor(c);
                }
    }
    face->setPosition(head * -kFaceScale);
    mirror->face_ = face;
    Gen->GetSprite(mirror.get(), 1, "CMN_FaceMirrorRim.png", {0, 0});
    layer->addChild(mirror.get(), kMirrorZ);
    mirror->scheduleUpdate();
    return mirror.get();
}

void FaceMirror::comeIn() {
    shown_ = true;
    follow();
    stopAllActions();
    runAction(easeBackOut(scaleTo(0.5, 1.0f)));
}

void FaceMirror::goAway() {
    shown_ = false;
    stopAllActions();
    runAction(easeBackIn(scaleTo(0.5, 0.0f)));
}

Rect FaceMirror::disc() const {
    const float r = kRadius * scaleX();
    return {position().x - r, position().y - r, 2 * r, 2 * r};
}

void FaceMirror::update(float) { follow(); }

// Plays what the patient plays, from where the patient is in it: the two
// skeletons then run on side by side, frame for frame. A new entry (set or
// queued), or the same one started again, is taken up at once.
void FaceMirror::follow() {
    const skeleton::TrackEntry* now = patient_->current(1);
    if (!now) return;
    const double at = now->trackTime();
    if (now == followed_ && at >= followedAt_) {
        followedAt_ = at;
        return;
    }
    followed_ = now;
    followedAt_ = at;
    face_->setAnimation(1, now->animation().name, now->loop());
    face_->update(float(at));
}
