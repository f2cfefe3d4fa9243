// The SDL2_mixer audio backend. Every sound is a chunk on a mixer channel.
// Looping sounds (the background music, a tool's hum) get channels of their
// own that one-shot effects never take, so a burst of cheers cannot cut the
// music; a burst larger than the effect channels drops its extra sounds.
// A long loop named to stream() is SDL_mixer's music instead, read from its
// file as it plays: reading minutes of music whole would stall the frame it
// comes in (on a slow phone, a fifth of a second) and hold it all decoded.
// One such music plays at a time; a new one takes the place of the last.
// Without an audio device the game runs silent and says so once.
#pragma once
#include <SDL_mixer.h>

#include <map>
#include <set>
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
    // Loops of the named sound are streamed music.
    void stream(const std::string& name) { streamed_.insert(name); }

    void play(int id, const std::string& name, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void prepare(const std::string& name, const std::string& path) override;

    // Whether the sound with this id is still sounding (paused counts as sounding).
    bool isPlaying(int id) const;
    // The mixer channel the sound was given, or −1 (streamed music has none).
    int channelOf(int id) const;

private:
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);
    int freeLoopChannel() const;
    void playMusic(int id, const std::string& path, float volume);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> streamed_;
    std::map<std::string, Mix_Music*> music_;
    int musicOwner_ = 0;
    // The id that last started on each channel; a finished id's channel may
    // since carry another sound, which stop() must leave alone.
    std::vector<int> owners_;
};

}  // namespace engine
