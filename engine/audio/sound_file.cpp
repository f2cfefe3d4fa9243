#include "engine/audio/sound_file.h"

#include <SDL.h>

namespace engine {

Mix_Chunk* readSound(const std::string& path, std::string& why) {
    // The file is closed here: SDL_mixer 2.6 leaks it when it cannot read the sound.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        why = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* sound = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    if (!sound) why = Mix_GetError();
    return sound;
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
