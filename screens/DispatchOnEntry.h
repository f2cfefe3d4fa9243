// The level select screen's home button switches the engine's event
// dispatching off, so that nothing reaches any scene on the way to the
// character select screen. The menu screens switch it on again once they
// have been entered, a double tap's time later: the second tap of a double
// tap meant for the button that was there must not press the button that
// now stands in its place.
#pragma once
#include "engine/node.h"

// Android's double-tap timeout.
inline constexpr float kDoubleTapSeconds = 0.3f;

// Called from a screen's onEnter: dispatching that is off comes on after kDoubleTapSeconds.
void switchDispatchOnAfterEntry(engine::Node* screen);
