// How the engine reads a sound file, the same with every audio backend:
// SDL_mixer reads it whole into a chunk of the open mixer's format. A file
// that cannot be read, a WAVE file whose sound data is missing or cut short
// among them, is named once in the log and stays silent. Where no
// sound is played (headless runs, the asset check) a mixer on SDL's silent
// driver reads each file the same way, only to judge it.
#pragma once
#include <SDL_mixer.h>

#include <string>

namespace engine {

// The sound in the open mixer's format (the caller frees it), or null with `why` set.
Mix_Chunk* readSound(const std::string& path, std::string& why);
// The sound as music, read from its file as it plays (the caller frees it), or null with `why` set.
Mix_Music* openMusic(const std::string& path, std::string& why);

// The log line of a sound file that cannot be read.
std::string unreadableSound(const std::string& path);

class SilentMixer {
public:
    SilentMixer();
    ~SilentMixer();
    SilentMixer(const SilentMixer&) = delete;
    SilentMixer& operator=(const SilentMixer&) = delete;
    // The process's own, opened at its first use and kept to the end.
    static SilentMixer& shared();

    // Empty when the file reads as a sound, else why not.
    std::string problem(const std::string& path) const;

private:
    bool open_ = false;
};

}  // namespace engine
