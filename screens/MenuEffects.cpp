/*
 * Helpers shared by the menu screens: they queue a character's animations on one track, fire a
 * random burst with sound, and place and animate the corner buttons. Positions are worked out from
 * the window's shape at each call, so a button placed earlier does not follow a later change.
 */
#include "screens/MenuEffects.h"

#include "common/Globals.h"
#include "engine/audio/audio.h"
#include "engine/particle_system.h"
#include "engine/random.h"

using namespace engine;

float playReactionThenIdle(SkeletonAnimation* character, const std::string& reaction) {
    const float once = endTimeOf(character->setAnimation(1, reaction, false));
    const float happy = endTimeOf(character->addAnimation(1, "Idle_happy", false, 0));
    const float idle = endTimeOf(character->addAnimation(1, "Idle_eb_happy", true, 0));
    // The last idle loops without end, so the caller has to start the next round. Lengths of 2, 1
    // and 1.5 seconds give 2 + 1 + 3 = 6.
    return once + happy + 2 * idle;
}

void playScreenBurst(Node* layer, Vec2 at) {
    auto& random = Random::shared();
    Ptr<ParticleSystem> burst = ParticleSystem::create("EventParticle" + std::to_string(random.intIn(1, 2)) + ".plist");
    burst->setPosition(at);
    layer->addChild(burst.get(), 50);
    Audio::play("EventCompleteSFX" + std::to_string(random.intIn(1, 12)) + ".mp3", false, float(MUSIC));
}

namespace {

bool landscape() { return WinSize.width > WinSize.height; }

}  // namespace

Vec2 homeButtonPosition() {
    return landscape() ? Vec2{60.0f - float(BtnPosI5), 700} : Vec2{60, 960.0f + float(ToolPosI5)};
}

Vec2 moreButtonPosition() {
    return landscape() ? Vec2{170.0f - float(BtnPosI5), 700} : Vec2{700, 960.0f + float(ToolPosI5)};
}

ActionPtr moreButtonWobble() {
    // The squash takes 0.9 seconds and the hop 1.0, so with the pause one round lasts 2.5 seconds.
    return repeatForever(sequence(
        spawn(jumpBy(1.0, {0, 0}, 5, 2), sequence(scaleTo(0.3, 0.9f, 1.0f), scaleTo(0.3, 1.0f, 0.9f), scaleTo(0.3, 1.0f))),
        delayTime(1.5)));
}
