/*
 * Hands out sound ids, writes the trace and passes each request on to the current backend. Ids and
 * trace lines are produced even with no backend set, so callers behave the same in a silent run.
 */
#include "engine/audio/audio.h"

#include "engine/assets.h"
#include "engine/trace.h"

namespace engine {
namespace {

// Not owned: whoever sets the backend keeps it alive until another one or null is set.
AudioBackend* gBackend = nullptr;
int gLastId = 0;

}  // namespace

void Audio::setBackend(AudioBackend* backend) { gBackend = backend; }
AudioBackend* Audio::backend() { return gBackend; }

int Audio::play(const std::string& name, bool loop, float volume) {
    if (name.empty()) return 0;
    const int id = ++gLastId;
    if (Trace::enabled())
        Trace::emit({{"ev", "sound"}, {"op", "play"}, {"file", name}, {"loop", loop}, {"volume", volume}, {"id", id}});
    // A sound still on its way skips the path lookup, which would log it as missing.
    if (gBackend) gBackend->play(id, name, gBackend->awaits(name) ? std::string() : Assets::soundPath(name), loop, volume);
    return id;
}

void Audio::prepare(const std::string& name) {
    if (!gBackend) return;
    if (std::string path = Assets::findSound(name); !path.empty()) gBackend->prepare(name, path);
}

void Audio::stop(int id) {
    // An id of 0 or below ends here and leaves no trace line.
    if (id <= 0) return;
    if (Trace::enabled()) Trace::emit({{"ev", "sound"}, {"op", "stop"}, {"id", id}});
    if (gBackend) gBackend->stop(id);
}

void Audio::stopAll() {
    if (Trace::enabled()) Trace::emit({{"ev", "sound"}, {"op", "stopAll"}});
    if (gBackend) gBackend->stopAll();
}

void Audio::pauseAll() {
    if (Trace::enabled()) Trace::emit({{"ev", "sound"}, {"op", "pauseAll"}});
    if (gBackend) gBackend->pauseAll();
}

void Audio::resumeAll() {
    if (Trace::enabled()) Trace::emit({{"ev", "sound"}, {"op", "resumeAll"}});
    if (gBackend) gBackend->resumeAll();
}

}  // namespace engine
