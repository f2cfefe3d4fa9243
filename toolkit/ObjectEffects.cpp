// Rewards and slides: the stage-completed burst with its cheer and voice
// line, free particle bursts, and tools sliding in and out of the screen.
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

namespace {

std::string numbered(const char* prefix, int k, const char* suffix) {
    return prefix + std::to_string(k) + suffix;
}

// Off-screen points per direction code: 1 left, 2 right, 3 up, 4 down.
Vec2 offscreen(int direction, Vec2 keep) {
    const float far = float(ToolPosI5);
    switch (direction) {
        case 1: return {-1000 - far, keep.y};
        case 2: return {2000 + far, keep.y};
        case 3: return {keep.x, 2000 + far};
        case 4: return {keep.x, -1000 - far};
        default: return keep;
    }
}

ActionPtr slideSound(const char* file) {
    // The slide sounds are not started at all with the sound off.
    if (MUSIC != 1) return callback(nullptr);
    return callback([file] { Audio::play(file, false, float(MUSIC)); });
}

}  // namespace

void GeneratorClass2::PlayCompPar(Node* parent, Vec2 position, bool withVoice) {
    auto& random = Random::shared();
    Ptr<ParticleSystem> burst = ParticleSystem::create(numbered("EventParticle", random.intIn(1, 2), ".plist"));
    burst->setPosition(position);
    parent->addChild(burst.get(), 50);
    Audio::play(numbered("EventCompleteSFX", random.intIn(1, 12), ".mp3"), false, float(MUSIC));
    // The level layers always run their banner check, so "the parent runs no
    // action" would never hold there; the toolkit's own marker spaces the voice lines.
    if (withVoice && !parent->actionByTag(kVoiceMarkerTag)) {
        Action* marker = parent->runAction(delayTime(3.0));
        marker->setTag(kVoiceMarkerTag);
        Audio::play(numbered("vac_snd_", random.intIn(1, 16), ".mp3"), false, float(MUSIC));
    }
}

void GeneratorClass2::PlayParAny(Node* parent, const std::string& plistFile, Vec2 position, bool relative, int z,
                                 float duration, int rotation) {
    Ptr<ParticleSystem> burst = ParticleSystem::create(plistFile);
    burst->setPosition(position);
    burst->setDuration(duration);
    parent->addChild(burst.get(), z);
    burst->setRotation(float(rotation));
    burst->setTag(kParticleTag);
    if (relative) burst->setPositionType(particles::PositionType::Relative);
}

void GeneratorClass2::ObjExitEffect(Node* node, int direction, float duration, float delay, bool flag) {
    effectFlag_ = flag;
    const Vec2 target = offscreen(direction, node->position());
    node->runAction(sequence(delayTime(delay), spawn(slideSound("exit_sfx.mp3"), easeBackInOut(moveTo(duration, target)))));
}

void GeneratorClass2::ObjEntryEffect(Node* node, Vec2 destination, int direction, float duration, float delay,
                                     bool flag) {
    effectFlag_ = flag;
    node->setPosition(offscreen(direction, destination));
    node->runAction(
        sequence(delayTime(delay), spawn(slideSound("entry_sfx.mp3"), easeBackInOut(moveTo(duration, destination)))));
}
