// An audio backend in front of another for a game whose files come after
// it starts (the page's packs): asked to loop a sound whose file is still
// on its way, it remembers the request, follows the stops and pauses that
// come before the file does, and starts the sound once the file is in, if
// it is still wanted. The game plays one background music at a time, so a
// later loop takes the place of the one waited for. Everything else goes
// to the backend behind as it comes; the game's own calls, their times and
// the trace are the same as without it.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

class WaitingAudio : public AudioBackend {
public:
    // Whether a sound's file is still on its way (it may not be in yet).
    using Coming = std::function<bool(const std::string& name)>;
    WaitingAudio(AudioBackend& behind, Coming coming) : behind_(behind), coming_(std::move(coming)) {}

    void play(int id, const std::string& name, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void prepare(const std::string& name, const std::string& path) override { behind_.prepare(name, path); }
    bool awaits(const std::string& name) const override;

    // Starts the loop waited for if its file is in now and nothing holds it (each frame).
    void land();
    // The id of the loop waited for, or 0.
    int waiting() const { return music_ ? music_->id : 0; }

private:
    struct Request {
        int id;
        std::string name;
        float volume;
    };
    AudioBackend& behind_;
    Coming coming_;
    std::optional<Request> music_;
    bool paused_ = false;
};

}  // namespace engine
