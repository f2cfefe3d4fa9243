// The audio engine the game talks to: play by name with an id, stop, and
// pause or resume everything. Ids start at 1 and are never reused, so a
// remembered id of 0 ("nothing playing") can never stop another sound.
// Backends do the playing; this front keeps the ids and the trace.
#pragma once
#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `path` is empty when the sound file is missing: the sound is silent but keeps its id.
    virtual void play(int id, const std::string& name, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Reads a sound ahead of its first play, so that playing it costs no more
    // than playing it again; nothing for a backend that keeps no sounds.
    virtual void prepare(const std::string& /*name*/, const std::string& /*path*/) {}
    // Whether the named sound's file is not in yet but on its way: the
    // sound is then not named as missing (and is played with an empty path).
    virtual bool awaits(const std::string& /*name*/) const { return false; }
};

class Audio {
public:
    static void setBackend(AudioBackend* backend);
    static AudioBackend* backend();
    // Returns the new sound's id; an empty name plays nothing and returns 0.
    static int play(const std::string& name, bool loop = false, float volume = 1.0f);
    // Unknown or finished ids are ignored.
    static void stop(int id);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
    // Reads the named sound now, silently and untraced: a scene's sounds are
    // read while it loads rather than in the frame that first plays them.
    // A missing sound is left for play() to name.
    static void prepare(const std::string& name);
};

}  // namespace engine
