/*
 * Sets a one-shot timer on the entered screen to re-enable event dispatching, unless dispatching
 * is already on.
 */
#include "screens/DispatchOnEntry.h"

#include "engine/director.h"

using namespace engine;

void switchDispatchOnAfterEntry(Node* screen) {
    if (Director::instance().eventDispatcher().isEnabled()) return;
    screen->scheduleOnce([](float) { Director::instance().eventDispatcher().setEnabled(true); }, kDoubleTapSeconds,
                         "switchDispatchOn");
}
