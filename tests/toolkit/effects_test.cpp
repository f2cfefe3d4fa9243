/*
 * Checks the toolkit's particle bursts with their sounds, and the slides that carry a node out of
 * or into the scene. A test calls gen(), advances simulated time, then reads the nodes under the
 * scene and the log of audio calls. The globals MUSIC and ToolPosI5 steer the sounds and the slide
 * distances, so tests that depend on them set them before the call. Sounds are counted from the
 * whole log, which grows until it is cleared.
 */
#include <regex>
#include <set>

#include "common/DeviceLayout.h"
#include "engine/particle_system.h"
#include "tests/toolkit/toolkit_fixture.h"

using namespace engine;

namespace {

// Sorts the audio log by file name. regex_match must cover the whole name, so the voice pattern
// takes numbers 1 to 16 and rejects 17 or 01.
class Effects : public Toolkit {
protected:
    // The one-shot sounds asked for so far whose names match `pattern`.
    std::vector<RecordingAudio::Call> sounds(const std::string& pattern) {
        std::vector<RecordingAudio::Call> out;
        const std::regex re(pattern);
        for (const auto& c : audio().calls())
            if (c.op == "play" && std::regex_match(c.file, re)) out.push_back(c);
        return out;
    }
    size_t voices() { return sounds(R"(vac_snd_([1-9]|1[0-6])\.mp3)").size(); }
    size_t cheers() { return sounds(R"(EventCompleteSFX([1-9]|1[0-2])\.mp3)").size(); }
    // Counts emitters found as nodes, not calls to play them, so one that had been removed would
    // no longer count.
    size_t bursts() { return ofClass("ParticleSystem").size(); }
};

}  // namespace

TEST_F(Effects, PlayCompParBurstsCheersAndSpeaksOnce) {
    gen().PlayCompPar(parent(), {200, 300}, true);
    auto made = ofClass("ParticleSystem");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(std::regex_match(made[0]->imageName(), std::regex(R"(EventParticle[12]\.plist)")))
        << made[0]->imageName();
    EXPECT_EQ(made[0]->localZOrder(), 50);
    EXPECT_EQ(made[0]->position().x, 200.0f);
    EXPECT_EQ(made[0]->position().y, 300.0f);
    ASSERT_EQ(cheers(), 1u);
    ASSERT_EQ(voices(), 1u);
    for (const auto& s : audio().calls()) {
        EXPECT_FALSE(s.loop) << s.file;
        EXPECT_EQ(s.volume, 1.0f) << s.file;
    }
}

TEST_F(Effects, PlayCompParPicksEveryBurstCheerAndVoiceInRange) {
    std::set<std::string> names;
    for (int i = 0; i < 300; ++i) {
        // A new parent each round keeps the voice gap, which is held per parent, from silencing
        // any of the 300 calls.
        Ptr<Layer> other = Layer::create();
        gen().PlayCompPar(other.get(), {0, 0}, true);
        names.insert(other->children().front()->imageName());
    }
    // The whole audio log goes in, not just matching names, so a sound outside the expected sets
    // would push the total above 30.
    for (const auto& c : audio().calls()) names.insert(c.file);
    EXPECT_EQ(cheers(), 300u);
    EXPECT_EQ(voices(), 300u);
    // Two bursts, twelve cheers and sixteen voices, and nothing else.
    EXPECT_EQ(names.size(), 2u + 12u + 16u);
}

TEST_F(Effects, VoiceLinesComeAtMostOnceEveryThreeSecondsEvenWhileTheLayerChecksItsBanner) {
    // Every scene's layer runs its banner check for ever; the voice must still come.
    applyDeviceLayout(parent());
    ASSERT_GT(parent()->numberOfRunningActions(), 0);
    gen().PlayCompPar(parent(), {100, 100}, true);
    // The four calls fall at 0, 1, 2.9 and 3.1 s. Voices come at 0 and 3.1, just either side of
    // the three second limit, while burst and cheer come each time.
    seconds(1);
    gen().PlayCompPar(parent(), {100, 100}, true);
    EXPECT_EQ(bursts(), 2u);
    EXPECT_EQ(cheers(), 2u);
    EXPECT_EQ(voices(), 1u);
    seconds(1.9);
    gen().PlayCompPar(parent(), {100, 100}, true);
    EXPECT_EQ(voices(), 1u);
    seconds(0.2);
    gen().PlayCompPar(parent(), {100, 100}, true);
    EXPECT_EQ(voices(), 2u);
    EXPECT_EQ(cheers(), 4u);
}

TEST_F(Effects, TheVoiceGapIsKeptPerParent) {
    Ptr<Layer> other = Layer::create();
    parent()->addChild(other.get());
    gen().PlayCompPar(parent(), {0, 0}, true);
    // Both calls happen at the same moment. A gap shared by the whole game would let only the
    // first one speak.
    gen().PlayCompPar(other.get(), {0, 0}, true);
    EXPECT_EQ(voices(), 2u);
}

TEST_F(Effects, WithoutVoiceNoVoiceLineEver) {
    for (int i = 0; i < 3; ++i) {
        // The 4 s pause is longer than the voice gap, so the silence can only come from the false
        // argument.
        gen().PlayCompPar(parent(), {0, 0}, false);
        seconds(4);
    }
    EXPECT_EQ(bursts(), 3u);
    EXPECT_EQ(cheers(), 3u);
    EXPECT_EQ(voices(), 0u);
}

TEST_F(Effects, WithTheSoundOffPlayCompParStillPlaysAtVolumeZero) {
    MUSIC = 0;
    gen().PlayCompPar(parent(), {0, 0}, true);
    ASSERT_EQ(cheers(), 1u);
    ASSERT_EQ(voices(), 1u);
    // The sounds are still requested when muted, only at volume 0. The slide sounds differ: with
    // MUSIC at 0 they are not requested at all.
    for (const auto& s : audio().calls()) EXPECT_EQ(s.volume, 0.0f) << s.file;
}

TEST_F(Effects, PlayParAnyPlacesATaggedEmitter) {
    // The two calls differ in each argument, so a swapped or ignored one shows. The bool picks the
    // position type, true for Relative and false for Free, and a duration of -1 is passed through
    // unchanged.
    gen().PlayParAny(parent(), "EventParticle1.plist", {10, 20}, true, 7, 2.5f, 45);
    gen().PlayParAny(parent(), "EventParticle2.plist", {30, 40}, false, -3, -1, 0);
    auto made = ofClass("ParticleSystem");
    ASSERT_EQ(made.size(), 2u);
    // Sorted by z: the second one draws first.
    auto* endless = static_cast<ParticleSystem*>(made[0]);
    auto* relative = static_cast<ParticleSystem*>(made[1]);

    EXPECT_EQ(relative->imageName(), "EventParticle1.plist");
    EXPECT_EQ(relative->tag(), 369);
    EXPECT_EQ(relative->localZOrder(), 7);
    EXPECT_EQ(relative->position().x, 10.0f);
    EXPECT_EQ(relative->position().y, 20.0f);
    EXPECT_EQ(relative->duration(), 2.5f);
    EXPECT_EQ(relative->rotation(), 45.0f);
    EXPECT_EQ(relative->positionType(), particles::PositionType::Relative);

    EXPECT_EQ(endless->imageName(), "EventParticle2.plist");
    EXPECT_EQ(endless->tag(), 369);
    EXPECT_EQ(endless->localZOrder(), -3);
    EXPECT_EQ(endless->duration(), -1.0f);
    EXPECT_EQ(endless->positionType(), particles::PositionType::Free);
}

// One row of expected points for a slide. Codes 1 to 4 mean left, right, up and down, and the
// other coordinate is kept. Left and down go to -(1000 + ToolPosI5), right and up to 2000 +
// ToolPosI5, so 120 gives -1120 and 2120.
struct Direction {
    int code;
    int toolPos;
    Vec2 exitTarget;   // from (300, 400)
    Vec2 entryStart;   // towards (300, 400)
};

TEST_F(Effects, ExitAndEntryGoToThePointsOfTheirDirection) {
    const Direction directions[] = {
        {1, 120, {-1120, 400}, {-1120, 400}}, {2, 120, {2120, 400}, {2120, 400}},
        {3, 120, {300, 2120}, {300, 2120}},   {4, 120, {300, -1120}, {300, -1120}},
        {1, 0, {-1000, 400}, {-1000, 400}},   {4, 0, {300, -1000}, {300, -1000}},
    };
    for (const auto& d : directions) {
        SCOPED_TRACE(::testing::Message() << "direction " << d.code << ", ToolPosI5 " << d.toolPos);
        ToolPosI5 = d.toolPos;
        Sprite* leaving = gen().GetSprite(parent(), 1.0f, "Indication.png", {300, 400});
        Sprite* coming = gen().GetSprite(parent(), 1.0f, "Indication.png");
        gen().ObjExitEffect(leaving, d.code, 0.5f, 0.25f, false);
        gen().ObjEntryEffect(coming, {300, 400}, d.code, 0.5f, 0.25f, true);
        // No time has passed yet: the entry effect puts the node at its starting point within the
        // call, before its delay, so it isn't seen at its target first.
        EXPECT_EQ(coming->position().x, d.entryStart.x);
        EXPECT_EQ(coming->position().y, d.entryStart.y);
        // 0.2 s is still inside the 0.25 s delay. The next 0.6 s brings the total to 0.8, past the
        // end at 0.25 + 0.5 = 0.75.
        seconds(0.2);
        EXPECT_EQ(leaving->position().x, 300.0f);
        EXPECT_EQ(leaving->position().y, 400.0f);
        seconds(0.6);
        EXPECT_NEAR(leaving->position().x, d.exitTarget.x, 1e-3);
        EXPECT_NEAR(leaving->position().y, d.exitTarget.y, 1e-3);
        // With false as the last argument the node stays attached to its parent after leaving.
        EXPECT_EQ(leaving->parent(), parent());
        EXPECT_NEAR(coming->position().x, 300, 1e-3);
        EXPECT_NEAR(coming->position().y, 400, 1e-3);
    }
}

TEST_F(Effects, TheExitTargetIsFixedWhenTheEffectIsAsked) {
    ToolPosI5 = 120;
    Sprite* node = gen().GetSprite(parent(), 1.0f, "Indication.png", {300, 400});
    gen().ObjExitEffect(node, 4, 0.5f, 0.5f, false);
    seconds(0.25);
    // Moved during the 0.5 s delay, the node still ends at x 300, not 50, because the target was
    // worked out from its position at the call.
    node->setPosition(50, 50);
    seconds(1.2);
    EXPECT_NEAR(node->position().x, 300, 1e-3);
    EXPECT_NEAR(node->position().y, -1120, 1e-3);
}

TEST_F(Effects, SlidesEaseBackInOut) {
    ToolPosI5 = 120;
    Sprite* node = gen().GetSprite(parent(), 1.0f, "Indication.png", {300, 400});
    gen().ObjExitEffect(node, 4, 0.6f, 0.25f, false);
    // A quarter of the way through the move, the node has pulled back up.
    seconds(0.4);
    // The move lasts 0.6 s after a 0.25 s delay, so 0.4 s is (0.4 - 0.25) / 0.6 = 0.25 of the way,
    // and u is twice that. eased comes to about -0.0997, which puts y near 551.5, above the start
    // at 400.
    const double s = 1.70158 * 1.525, u = 0.5;
    const double eased = u * u * ((s + 1) * u - s) / 2;
    EXPECT_LT(eased, 0);
    EXPECT_NEAR(node->position().y, 400 + eased * (-1120 - 400), 0.01);
    // Past half way it overshoots below the target before settling.
    seconds(0.3);
    EXPECT_LT(node->position().y, -1120);
    seconds(0.2);
    EXPECT_NEAR(node->position().y, -1120, 1e-3);
}

TEST_F(Effects, SlideSoundsPlayWhenTheMoveStartsOnlyWithTheSoundOn) {
    for (int music : {1, 0}) {
        SCOPED_TRACE(::testing::Message() << "MUSIC " << music);
        audio().clear();
        MUSIC = music;
        Sprite* node = gen().GetSprite(parent(), 1.0f, "Indication.png", {300, 400});
        gen().ObjExitEffect(node, 1, 0.5f, 0.5f, false);
        // Exit waits 0.5 s and entry 1.5 s. The checks at 0.45, 0.55 and 2.05 s therefore see no
        // sound, the exit sound, then both. MUSIC is 1 or 0, so it also serves as the expected
        // count.
        gen().ObjEntryEffect(node, {300, 400}, 2, 0.5f, 1.5f, false);
        seconds(0.45);
        EXPECT_EQ(audio().count("play"), 0);
        seconds(0.1);
        EXPECT_EQ(audio().count("play", "exit_sfx.mp3"), music);
        seconds(1.5);
        EXPECT_EQ(audio().count("play", "exit_sfx.mp3"), music);
        EXPECT_EQ(audio().count("play", "entry_sfx.mp3"), music);
        EXPECT_EQ(audio().count("play"), 2 * music);
        for (const auto& c : audio().calls()) EXPECT_EQ(c.volume, 1.0f);
    }
}
