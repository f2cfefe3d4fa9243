/*
 * Writes events as JSON lines to a file, a sink or both. All calls share one static state; emit
 * stamps each event from the clock, and the first write error is held there until close reports
 * it.
 */
#include "engine/trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct TraceState {
    std::FILE* file = nullptr;
    std::string writeError;  // the first failure to write, kept until the file is closed
    std::function<double()> clock;
    std::function<void(const nlohmann::ordered_json&)> sink;
};

TraceState& state() {
    static TraceState s;
    return s;
}

}  // namespace

bool Trace::open(const std::string& path) {
    // Ends any earlier trace first, discarding its error, so the new file starts with writeError
    // empty.
    close();
    state().file = std::fopen(path.c_str(), "w");
    return state().file != nullptr;
}

bool Trace::close(std::string& why) {
    TraceState& s = state();
    // fclose flushes what is still buffered and can itself fail; an earlier error takes
    // precedence.
    if (s.file && std::fclose(s.file) != 0 && s.writeError.empty()) s.writeError = std::strerror(errno);
    s.file = nullptr;
    why = std::move(s.writeError);
    s.writeError.clear();
    return why.empty();
}

void Trace::close() {
    std::string ignored;
    close(ignored);
}

bool Trace::enabled() { return state().file != nullptr || bool(state().sink); }

void Trace::setClock(std::function<double()> clock) { state().clock = std::move(clock); }

void Trace::setSink(std::function<void(const nlohmann::ordered_json&)> sink) { state().sink = std::move(sink); }

void Trace::emit(nlohmann::ordered_json event) {
    if (!enabled()) return;
    // Microseconds are plenty, and spare readers the dust of summed frame steps.
    const double t = state().clock ? std::round(state().clock() * 1e6) / 1e6 : 0.0;
    // Putting t in first makes it lead the line, as ordered_json keeps insertion order.
    nlohmann::ordered_json line = {{"t", t}};
    line.update(event);
    if (state().sink) state().sink(line);
    // After one failed write the file gets no more lines, while the sink still receives events.
    if (state().file && state().writeError.empty()) {
        const std::string text = line.dump();
        if (std::fprintf(state().file, "%s\n", text.c_str()) < 0 || std::fflush(state().file) != 0)
            state().writeError = std::strerror(errno);
    }
}

}  // namespace engine
