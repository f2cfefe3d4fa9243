#include "engine/audio/waiting_audio.h"

#include "engine/assets.h"
#include <utility>

namespace engine {

bool WaitingAudio::awaits(const std::string& name) const {
    return coming_ && coming_(name) && Assets::findSound(name).empty();
}

void WaitingAudio::play(int id, const std::string& name, const std::string& path, bool loop, float volume) {
    if (loop) music_.reset();
    if (loop && path.empty() && awaits(name)) {
        music_ = Request{id, name, volume};
        return;
    }
    behind_.play(id, name, path, loop, volume);
}

void WaitingAudio::stop(int id) {
    if (music_ && music_->id == id) music_.reset();
    behind_.stop(id);
}

void WaitingAudio::stopAll() {
    music_.reset();
    behind_.stopAll();
}

// A loop that lands while everything is paused starts when it is resumed,
// from its beginning, as the paused one would have gone on.
void WaitingAudio::pauseAll() {
    paused_ = true;
    behind_.pauseAll();
}

void WaitingAudio::resumeAll() {
    paused_ = false;
    behind_.resumeAll();
}

void WaitingAudio::land() {
    if (!music_ || paused_) return;
    std::string path = Assets::findSound(music_->name);
    if (path.empty()) return;
    const Request music = *std::exchange(music_, std::nullopt);
    behind_.play(music.id, music.name, path, true, music.volume);
}

}  // namespace engine
