/*
 * Plays one looping sound at a time, keeping its id so that `stop` can end it.
 */
#include "levels/frame/LoopSound.h"

#include "common/Globals.h"
#include "engine/audio/audio.h"

using namespace engine;

void LoopSound::start(const std::string& name) {
    if (on_) return;
    on_ = true;
    id_ = Audio::play(name, true, float(MUSIC));
}

void LoopSound::stop() {
    on_ = false;
    Audio::stop(id_);
}
