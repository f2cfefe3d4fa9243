// SIGTERM and SIGINT (a CI's timeout, Ctrl-C) end a run of the game: the
// handler only notes the signal, and the run's loop, which looks at every
// frame, stops there and writes its trace and its record up to that moment.
// SDL is kept from catching them itself: it would turn them into a quit
// event, which a headless run never reads.
#pragma once

// Before anything starts SDL: SDL leaves both signals alone.
void keepSignalsFromSdl();
// From now on the two signals ask the run to stop instead of killing it.
void catchStopSignals();
// The signal that asked the run to stop, 0 while none has.
int stopSignal();
// Once it has: names the signal on the trace and the error output, and
// gives the run's exit status (128 + its number, as a shell reports it).
int reportStop();
