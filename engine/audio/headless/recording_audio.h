// The headless audio backend: plays nothing and writes down what it is
// asked, so tests can see which sounds a screen starts and stops: the latest
// calls, and how many of each there were over the whole run (a long run keeps
// no more than that). Each
// sound file is judged as the window's mixer would read it, and one it
// cannot read is named once, the same way.
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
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

    // The calls kept: the latest kKeptCalls, oldest first.
    static constexpr size_t kKeptCalls = 20000;
    const std::deque<Call>& calls() const { return calls_; }
    // Looping sounds still going (one-shots are taken as finished at once).
    const std::vector<Sound>& playing() const { return playing_; }
    bool isPlaying(const std::string& file) const;
    // Calls of `op` (of `file`, if given) over the whole run.
    int count(const std::string& op, const std::string& file = {}) const;
    void clear() {
        calls_.clear();
        counts_.clear();
        playing_.clear();
    }

private:
    void record(Call call);

    std::deque<Call> calls_;
    std::map<std::pair<std::string, std::string>, int> counts_;  // by op and file
    std::vector<Sound> playing_;
    std::set<std::string> judged_;  // the files read so far
};

}  // namespace engine
