// The headless audio backend: plays nothing and writes down everything it
// is asked, so tests can see which sounds a screen starts and stops. Each
// sound file is judged as the window's mixer would read it, and one it
// cannot read is named once, the same way.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class RecordingAudio : public AudioBackend {
public:
    struct Call {
        std::string op;  // play, stop, stopAll, pauseAll, resumeAll
        int id = 0;
        std::string file;
        bool loop = false;
        float volume = 0;
    };
    struct Sound {
        int id;
        std::string file;
        bool loop;
        float volume;
        bool paused;
    };

    void play(int id, const std::string& name, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;

    const std::vector<Call>& calls() const { return calls_; }
    // Looping sounds still going (one-shots are taken as finished at once).
    const std::vector<Sound>& playing() const { return playing_; }
    bool isPlaying(const std::string& file) const;
    int count(const std::string& op, const std::string& file = {}) const;
    void clear() { calls_.clear(); playing_.clear(); }

private:
    std::vector<Call> calls_;
    std::vector<Sound> playing_;
    std::set<std::string> judged_;  // the files read so far
};

}  // namespace engine
