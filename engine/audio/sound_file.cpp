#include "engine/audio/sound_file.h"

#include <SDL.h>

namespace engine {
namespace {

uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// What is wrong with the sound data of a RIFF WAVE file: SDL_mixer reads one
// cut after its header as silence, and one whose data claims more than the
// file holds as the part there is. Empty for a whole one, and for any other
// kind of file, which the mixer judges alone.
std::string waveProblem(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    unsigned char head[12];
    if (size < 12 || SDL_RWread(file, head, 1, 12) != 12 || SDL_memcmp(head, "RIFF", 4) != 0 ||
        SDL_memcmp(head + 8, "WAVE", 4) != 0)
        return {};
    for (Sint64 at = 12; at + 8 <= size;) {
        unsigned char chunk[8];
        if (SDL_RWseek(file, at, RW_SEEK_SET) != at || SDL_RWread(file, chunk, 1, 8) != 8) return {};
        const Sint64 length = le32(chunk + 4), held = size - at - 8;
        if (SDL_memcmp(chunk, "data", 4) == 0) {
            if (held == 0) return "cut after its header: no sound data";
            if (length == 0) return "its sound data is empty";
            if (length > held)
                return "its sound data claims " + std::to_string(length) + " bytes, the file holds " + std::to_string(held);
            return {};
        }
        at += 8 + length + (length & 1);  // chunks are padded to an even length
    }
    return {};
}

// The file opened and judged, at its start; null with `why` set.
SDL_RWops* openSound(const std::string& path, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        why = SDL_GetError();
        return nullptr;
    }
    why = waveProblem(file);
    if (!why.empty() || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        if (why.empty()) why = SDL_GetError();
        SDL_RWclose(file);
        return nullptr;
    }
    return file;
}

}  // namespace

Mix_Chunk* readSound(const std::string& path, std::string& why) {
    // The file is closed here: SDL_mixer 2.6 leaks it when it cannot read the sound.
    SDL_RWops* file = openSound(path, why);
    if (!file) return nullptr;
    Mix_Chunk* sound = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!sound) why = Mix_GetError();
    return sound;
}

Mix_Music* openMusic(const std::string& path, std::string& why) {
    SDL_RWops* file = openSound(path, why);
    if (!file) return nullptr;
    // The music keeps the file open to read on as it plays, and closes it when freed.
    Mix_Music* music = Mix_LoadMUS_RW(file, 1);
    if (!music) why = Mix_GetError();
    return music;
}

std::string unreadableSound(const std::string& path) { return "unreadable sound: " + path; }

SilentMixer::SilentMixer() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The game's own sounds are 22 kHz mono: read so, they need the least converting.
    if (open_ && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }
}

SilentMixer::~SilentMixer() {
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SilentMixer& SilentMixer::shared() {
    static SilentMixer mixer;
    return mixer;
}

std::string SilentMixer::problem(const std::string& path) const {
    if (!open_) return "the mixer cannot be opened to read it";
    std::string why;
    Mix_Chunk* sound = readSound(path, why);
    if (!sound) return why;
    Mix_FreeChunk(sound);
    return {};
}

}  // namespace engine
