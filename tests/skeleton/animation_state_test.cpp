// Tracks: set replaces at once, queued entries follow completion plus delay,
// end times, loops and the game's own slot colours.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/animation_state.h"
#include "tests/skeleton/test_skeleton.h"

namespace engine::skeleton {
namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // One frame of the character: advance, pose, place the bones.
    void step(float dt) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    const char* playing(int track = 1) const {
        const TrackEntry* entry = state.current(track);
        return entry ? entry->animation().name.c_str() : "";
    }

    std::shared_ptr<const SkeletonData> data = test::loadTestSkeleton();
    Skeleton skeleton{data};
    AnimationState state{data};
    Bone& arm = *skeleton.findBone("arm");
    Bone& body = *skeleton.findBone("body");
    Slot& sleeve = *skeleton.findSlot("L_slive");
};

TEST_F(AnimationStateTest, EndTimeIsTheDurationForSetAndQueuedEntries) {
    const TrackEntry* set = state.setAnimation(1, "wave", false);
    const TrackEntry* queued = state.addAnimation(1, "long", true, 0.5f);
    const TrackEntry* queuedOnEmpty = state.addAnimation(2, "short", false, 0);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(queued, nullptr);
    ASSERT_NE(queuedOnEmpty, nullptr);
    EXPECT_FLOAT_EQ(set->endTime(), 2);
    EXPECT_FLOAT_EQ(queued->endTime(), 3);
    EXPECT_FLOAT_EQ(queuedOnEmpty->endTime(), 0.5f);
    // Keys of kinds that are not played still count towards the length.
    EXPECT_FLOAT_EQ(state.setAnimation(1, "late_event", false)->endTime(), 1.5f);
}

TEST_F(AnimationStateTest, UnknownAnimationOrTrackGivesNoEntryAndLeavesTheTrack) {
    state.setAnimation(1, "wave", true);
    EXPECT_EQ(state.setAnimation(1, "Idle_missing", false), nullptr);
    EXPECT_EQ(state.addAnimation(1, "Idle_missing", false, 0), nullptr);
    EXPECT_EQ(state.setAnimation(-1, "wave", false), nullptr);
    EXPECT_EQ(state.setAnimation(AnimationState::kTracks, "wave", false), nullptr);
    EXPECT_STREQ(playing(), "wave");
    EXPECT_EQ(state.current(5), nullptr);
    EXPECT_EQ(state.current(-3), nullptr);
}

TEST_F(AnimationStateTest, SetReplacesAtOnceAndDropsTheQueue) {
    state.setAnimation(1, "wave", true);
    state.addAnimation(1, "long", false, 0);
    step(0.5f);
    EXPECT_NEAR(body.x, 12.5f, 1e-4f);
    state.setAnimation(1, "step", false);
    step(0);
    EXPECT_STREQ(playing(), "step");
    EXPECT_EQ(state.current(1)->trackTime(), 0);
    EXPECT_FLOAT_EQ(arm.rotation, 0);
    // The body was keyed only by the animation that was replaced: back to its setup place.
    EXPECT_FLOAT_EQ(body.x, 10);
    step(5);
    EXPECT_STREQ(playing(), "step");
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenThePreviousCompletesPlusDelay) {
    state.setAnimation(1, "short", false);       // 0.5 s
    state.addAnimation(1, "long", false, 0.25f);  // from 0.75 s
    step(0.6f);
    EXPECT_STREQ(playing(), "short");
    EXPECT_FLOAT_EQ(arm.rotation, 20);  // held at its last pose during the delay
    step(0.1f);
    EXPECT_STREQ(playing(), "short");
    step(0.1f);
    EXPECT_STREQ(playing(), "long");
    EXPECT_NEAR(state.current(1)->trackTime(), 0.05, 1e-6);
    EXPECT_NEAR(arm.rotation, 30.5f, 1e-3f);
}

TEST_F(AnimationStateTest, QueuedAfterALoopStartsAtTheEndOfTheLoopInProgress) {
    state.setAnimation(1, "loop", true);  // 1 s a loop
    step(2.5f);
    state.addAnimation(1, "short", false, 0);
    step(0.4f);
    EXPECT_STREQ(playing(), "loop");
    step(0.2f);
    EXPECT_STREQ(playing(), "short");
    EXPECT_NEAR(state.current(1)->trackTime(), 0.1, 1e-5);
}

TEST_F(AnimationStateTest, ChainedEntriesFollowEachOtherEvenInOneLongStep) {
    state.setAnimation(1, "short", false);
    state.addAnimation(1, "short", false, 0);
    state.addAnimation(1, "loop", true, 0.1f);
    state.addAnimation(1, "long", false, 0);
    step(0.9f);
    EXPECT_STREQ(playing(), "short");
    step(0.3f);  // 1.2 s: the second short ended at 1.0, the loop started at 1.1
    EXPECT_STREQ(playing(), "loop");
    EXPECT_NEAR(state.current(1)->trackTime(), 0.1, 1e-5);
    step(1.0f);  // the loop's first pass ends at 2.1
    EXPECT_STREQ(playing(), "long");
    EXPECT_NEAR(state.current(1)->trackTime(), 0.1, 1e-5);
}

TEST_F(AnimationStateTest, EntryQueuedOnAnEmptyTrackWaitsForItsDelay) {
    state.addAnimation(3, "long", false, 0.5f);
    step(0.4f);
    EXPECT_STREQ(playing(3), "long");
    EXPECT_FLOAT_EQ(arm.rotation, 0);  // not posing yet
    step(0.2f);
    EXPECT_NEAR(state.current(3)->trackTime(), 0.1, 1e-5);
    EXPECT_NEAR(arm.rotation, 31, 1e-3f);
}

TEST_F(AnimationStateTest, LoopWrapsAndAOneShotHoldsItsLastPose) {
    state.setAnimation(1, "loop", true);
    step(1.25f);
    EXPECT_NEAR(arm.rotation, 25, 1e-3f);
    step(1.0f);
    EXPECT_NEAR(arm.rotation, 25, 1e-3f);

    const TrackEntry* once = state.setAnimation(1, "loop", false);
    step(1.25f);
    EXPECT_TRUE(once->isComplete());
    EXPECT_FLOAT_EQ(arm.rotation, 100);
    step(10);
    EXPECT_EQ(state.current(1), once);
    EXPECT_FLOAT_EQ(arm.rotation, 100);
}

TEST_F(AnimationStateTest, HigherTrackOverridesWhatItKeys) {
    state.setAnimation(0, "wave", true);
    state.setAnimation(1, "long", true);
    step(0.5f);
    EXPECT_NEAR(arm.rotation, 35, 1e-3f);  // long wins the arm
    EXPECT_NEAR(body.x, 12.5f, 1e-4f);     // wave still moves the body
}

TEST_F(AnimationStateTest, GameSlotColourStaysUntilAnAnimationKeysIt) {
    state.setAnimation(1, "wave", true);
    step(0);
    sleeve.setColor({1, 1, 1, 0});
    for (int i = 0; i < 30; ++i) step(1 / 60.0f);
    EXPECT_EQ(sleeve.color().a, 0);

    state.setAnimation(1, "blink", true);  // keys the sleeve's colour
    step(0);
    EXPECT_FLOAT_EQ(sleeve.color().r, 1);
    EXPECT_NEAR(sleeve.color().a, 128 / 255.0f, 1e-6f);

    // When the keying animation is replaced the sleeve goes back to its setup colour ...
    state.setAnimation(1, "wave", true);
    step(0);
    EXPECT_FLOAT_EQ(sleeve.color().a, 1);
    EXPECT_FLOAT_EQ(sleeve.color().g, 1);
    // ... and a colour the game sets while a keying animation plays is kept once it is replaced.
    state.setAnimation(1, "blink", true);
    step(0.1f);
    sleeve.setColor({0, 1, 0, 1});
    state.setAnimation(1, "wave", true);
    step(0.1f);
    EXPECT_FLOAT_EQ(sleeve.color().r, 0);
    EXPECT_FLOAT_EQ(sleeve.color().g, 1);
}

TEST_F(AnimationStateTest, ReplacedAttachmentAnimationRestoresTheSetupAttachment) {
    Slot& eyes = *skeleton.findSlot("eyes");
    state.setAnimation(1, "blink", false);
    step(2);
    EXPECT_EQ(eyes.attachment(), nullptr);
    state.setAnimation(1, "wave", false);
    step(0);
    ASSERT_NE(eyes.attachment(), nullptr);
    EXPECT_EQ(eyes.attachment()->name, "eyes_open");
}

TEST_F(AnimationStateTest, NonPositiveOrNanStepsChangeNothing) {
    state.setAnimation(1, "loop", true);
    step(0.5f);
    step(-1);
    step(std::nanf(""));
    EXPECT_NEAR(state.current(1)->trackTime(), 0.5, 1e-6);
}

TEST_F(AnimationStateTest, ApplyToASkeletonOfOtherDataDoesNothing) {
    const auto other = test::loadTestSkeleton();
    Skeleton stranger(other);
    state.setAnimation(1, "wave", true);
    state.update(0.5f);
    state.apply(stranger);
    EXPECT_FLOAT_EQ(stranger.findBone("body")->x, 10);
}

}  // namespace
}  // namespace engine::skeleton
