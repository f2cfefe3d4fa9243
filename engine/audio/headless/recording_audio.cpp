/*
 * Keeps a record of sound requests in place of playing them. Each request goes through record(),
 * which feeds both the running totals and the bounded list of calls, and then playing_ is updated
 * to hold the loops that have not been stopped.
 */
#include "engine/audio/headless/recording_audio.h"

#include <algorithm>

#include "engine/audio/sound_file.h"
#include "engine/log.h"

namespace engine {

void RecordingAudio::record(Call call) {
    // Counted before the next line moves `call` away. The totals keep a call even after it drops
    // off the front of calls_.
    ++counts_[{call.op, call.file}];
    calls_.push_back(std::move(call));
    if (calls_.size() > kKeptCalls) calls_.pop_front();
}

void RecordingAudio::play(int id, const std::string& name, const std::string& path, bool loop, float volume) {
    // insert().second is true only the first time a path is seen, so each file is read once
    // however often it plays.
    if (!path.empty() && judged_.insert(path).second && !SilentMixer::shared().problem(path).empty())
        logOnce(unreadableSound(path));
    record({"play", id, name, loop, volume});
    if (loop) playing_.push_back({id, name, loop, volume, false});
}

void RecordingAudio::stop(int id) {
    record({"stop", id, {}, false, 0});
    std::erase_if(playing_, [id](const Sound& s) { return s.id == id; });
}

void RecordingAudio::stopAll() {
    record({"stopAll", 0, {}, false, 0});
    playing_.clear();
}

void RecordingAudio::pauseAll() {
    record({"pauseAll", 0, {}, false, 0});
    // Only the loops present now are marked; one started after this counts as playing.
    for (auto& s : playing_) s.paused = true;
}

void RecordingAudio::resumeAll() {
    record({"resumeAll", 0, {}, false, 0});
    for (auto& s : playing_) s.paused = false;
}

bool RecordingAudio::isPlaying(const std::string& file) const {
    return std::any_of(playing_.begin(), playing_.end(), [&](const Sound& s) { return s.file == file && !s.paused; });
}

int RecordingAudio::count(const std::string& op, const std::string& file) const {
    int n = 0;
    // An empty `file` adds up all files: 2 plays of one and 3 of another give 5.
    for (const auto& [key, calls] : counts_)
        if (key.first == op && (file.empty() || key.second == file)) n += calls;
    return n;
}

}  // namespace engine
