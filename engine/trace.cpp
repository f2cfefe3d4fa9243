#include "engine/trace.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct TraceState {
    std::FILE* file = nullptr;
    std::function<double()> clock;
    std::function<void(const nlohmann::ordered_json&)> sink;
};

TraceState& state() {
    static TraceState s;
    return s;
}

}  // namespace

bool Trace::open(const std::string& path) {
    close();
    state().file = std::fopen(path.c_str(), "w");
    return state().file != nullptr;
}

void Trace::close() {
    if (state().file) std::fclose(state().file);
    state().file = nullptr;
}

bool Trace::enabled() { return state().file != nullptr || bool(state().sink); }

void Trace::setClock(std::function<double()> clock) { state().clock = std::move(clock); }

void Trace::setSink(std::function<void(const nlohmann::ordered_json&)> sink) { state().sink = std::move(sink); }

void Trace::emit(nlohmann::ordered_json event) {
    if (!enabled()) return;
    // Microseconds are plenty, and spare readers the dust of summed frame steps.
    const double t = state().clock ? std::round(state().clock() * 1e6) / 1e6 : 0.0;
    nlohmann::ordered_json line = {{"t", t}};
    line.update(event);
    if (state().sink) state().sink(line);
    if (state().file) {
        const std::string text = line.dump();
        std::fprintf(state().file, "%s\n", text.c_str());
        std::fflush(state().file);
    }
}

}  // namespace engine
