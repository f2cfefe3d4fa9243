// The patient seen through the close-ups: a small round mirror of the
// patient's face in the screen's top right corner while a close-up fills
// the screen, so that a child sees the patient flinch, cry and smile at
// what the treatment does. It is the patient's own skeleton again, its head
// alone, playing whatever the patient plays; it answers no touch (it is no
// listener and no stage's target) and lies clear of the corner buttons and
// the meter.
#pragma once
#include "engine/node.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite.h"

class FaceMirror : public engine::Node {
public:
    // The mirror of `patient` (made from `skeletonName`), on `layer`, hidden.
    static FaceMirror* create(engine::Node* layer, engine::SkeletonAnimation* patient, const std::string& skeletonName);

    // Grows in with a close-up's zoom-in, and shrinks away with its zoom-out.
    void comeIn();
    void goAway();
    // Whether it shows (fully or on its way in or out).
    bool isShown() const { return shown_; }
    // The animation the mirrored face plays now, and where it is in it.
    const engine::skeleton::TrackEntry* playing() const { return face_->current(1); }
    // Its drawn disc in its parent's space.
    engine::Rect disc() const;

    void update(float dt) override;
    const char* className() const override { return "FaceMirror"; }

    // The disc's middle (in the level's layer, above the squeezed layouts'
    // raised row of corner buttons) and its radius.
    static engine::Vec2 middle();
    static constexpr float kRadius = 56;

private:
    void follow();

    engine::SkeletonAnimation* patient_ = nullptr;
    engine::SkeletonAnimation* face_ = nullptr;
    const engine::skeleton::TrackEntry* followed_ = nullptr;
    double followedAt_ = 0;
    bool shown_ = false;
};
