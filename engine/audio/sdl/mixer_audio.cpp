/*
 * Plays sounds through SDL_mixer, using channels for effects and loops and the single music stream
 * for looping sounds named in streamed_. The mixer knows only channels, so owners_ and musicOwner_
 * record which id was last started on each, and stop and isPlaying search them. If the device
 * cannot be opened, open_ stays false and requests do nothing.
 */
#include "engine/audio/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_file.h"
#include "engine/log.h"

namespace engine {
namespace {

// A sound's file is read at its first use and kept; one that cannot be read
// is named once and stays silent without being tried again.
template <class Sound>
Sound* readOnce(std::map<std::string, Sound*>& kept, const std::string& path,
                Sound* (*read)(const std::string&, std::string&)) {
    // A null found here is a file that failed before, so it is neither read nor logged again.
    if (auto it = kept.find(path); it != kept.end()) return it->second;
    std::string why;
    Sound* sound = read(path, why);
    if (!sound) logOnce(unreadableSound(path));
    kept.emplace(path, sound);
    return sound;
}

// The volume is clamped to [0, 1] and scaled to the mixer's range of 0 to 128, so 0.5 becomes 64.
int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logOnce("no audio device; the game runs silent");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logOnce("no audio device; the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    const int channels = Mix_AllocateChannels(kLoopChannels + kEffectChannels);
    // Channels below kLoopChannels are kept out of Mix_PlayChannel(-1): they are the loops'.
    Mix_ReserveChannels(kLoopChannels);
    // Sized by the number of channels actually granted; 0 marks a channel that has had no sound
    // yet.
    owners_.assign(size_t(channels), 0);
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    // Playback halts before the sounds are freed, and they are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) { return readOnce(chunks_, path, readSound); }

Mix_Music* MixerAudio::music(const std::string& path) { return readOnce(music_, path, openMusic); }

// Streamed music is only opened ahead: its sound is read as it plays.
void MixerAudio::prepare(const std::string& name, const std::string& path) {
    if (!open_) return;
    if (streamed_.count(name)) music(path);
    else chunk(path);
}

int MixerAudio::freeLoopChannel() const {
    for (int c = 0; c < kLoopChannels; ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

void MixerAudio::play(int id, const std::string& name, const std::string& path, bool loop, float volume) {
    if (!open_ || path.empty()) return;
    if (loop && streamed_.count(name)) return playMusic(id, path, volume);
    Mix_Chunk* sound = chunk(path);
    if (!sound) return;
    // Loops take a reserved channel; when all are busy they share the effects' pool.
    const int wanted = loop ? freeLoopChannel() : -1;
    // A channel of -1 lets the mixer pick a free unreserved one, and a loop count of -1 repeats
    // without end while 0 plays once. When no channel is free the sound is dropped, and its id
    // then matches nothing.
    const int channel = Mix_PlayChannel(wanted, sound, loop ? -1 : 0);
    if (channel < 0) return;
    Mix_Volume(channel, mixerVolume(volume));
    owners_[size_t(channel)] = id;
}

// There is one music stream, so new music replaces the old and takes over musicOwner_; the earlier
// id no longer stops anything.
void MixerAudio::playMusic(int id, const std::string& path, float volume) {
    Mix_Music* sound = music(path);
    if (!sound || Mix_PlayMusic(sound, -1) != 0) return;
    Mix_VolumeMusic(mixerVolume(volume));
    musicOwner_ = id;
}

int MixerAudio::channelOf(int id) const {
    if (id <= 0) return -1;
    // Entries are not cleared when a sound ends, so a matching id counts only while its channel is
    // busy. A paused channel still counts as playing, so a paused sound can be stopped by its id.
    for (size_t c = 0; c < owners_.size(); ++c)
        if (owners_[c] == id && Mix_Playing(int(c))) return int(c);
    return -1;
}

bool MixerAudio::isPlaying(int id) const {
    if (id > 0 && id == musicOwner_ && Mix_PlayingMusic()) return true;
    return channelOf(id) >= 0;
}

void MixerAudio::stop(int id) {
    if (id > 0 && id == musicOwner_) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    }
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // owners_ needs no reset, because channelOf passes over halted channels.
    musicOwner_ = 0;
}

void MixerAudio::pauseAll() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudio::resumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine
