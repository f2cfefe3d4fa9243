/*
 * Turns SIGTERM and SIGINT into a flag that the run's loop polls, then into a trace event and an
 * exit status.
 */
#include "app/cli/StopSignal.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>

#include "engine/trace.h"

namespace {

// A type that a signal handler may write; 0 means no signal yet.
volatile std::sig_atomic_t gStop = 0;

void onStop(int signal) { gStop = signal; }

}  // namespace

void keepSignalsFromSdl() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // A second one, while the run is still writing, ends it at once.
    action.sa_flags = SA_RESETHAND;
    for (int s : {SIGTERM, SIGINT}) sigaction(s, &action, nullptr);
}

int stopSignal() { return gStop; }

int reportStop() {
    const int signal = gStop;
    const char* name = signal == SIGTERM ? "SIGTERM" : "SIGINT";
    engine::Trace::emit({{"ev", "stopped"}, {"signal", name}});
    std::fprintf(stderr, "morvane: stopped by %s\n", name);
    // SIGINT is 2 and SIGTERM 15, so the status is 130 or 143.
    return 128 + signal;
}
