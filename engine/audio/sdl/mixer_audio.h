// The SDL2_mixer audio backend. Every sound is a chunk on a mixer channel.
// Looping sounds (the background music, a tool's hum) get channels of their
// own that one-shot effects never take, so a burst of cheers cannot cut the
// music; a burst larger than the effect channels drops its extra sounds.
// Without an audio device the game runs silent and says so once.
#pragma once
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class MixerAudio : public AudioBackend {
public:
    static constexpr int kLoopChannels = 8;
    static constexpr int kEffectChannels = 32;

    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False when no device could be opened: every call is then silent.
    bool available() const { return open_; }

    void play(int id, const std::string& name, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void prepare(const std::string& path) override;

    // Whether the sound with this id is still sounding (paused counts as sounding).
    bool isPlaying(int id) const;
    // The mixer channel the sound was given, or −1.
    int channelOf(int id) const;

private:
    Mix_Chunk* chunk(const std::string& path);
    int freeLoopChannel() const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    // The id that last started on each channel; a finished id's channel may
    // since carry another sound, which stop() must leave alone.
    std::vector<int> owners_;
};

}  // namespace engine
