/*
 * Grows a view to full size or shrinks it to nothing, with its sound, and brings the mirror in or
 * sends it away alongside; with no mirror set, only that step is skipped.
 */
#include "levels/frame/Zoom.h"

#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "levels/frame/FaceMirror.h"

using namespace engine;

void Zoom::into(Node* view, const char* sound) {
    view->runAction(easeBackOut(scaleTo(0.5, 1.0f)));
    mirrorIn();
    Audio::play(sound, false, float(MUSIC));
}

void Zoom::outOf(Node* view, const char* sound) {
    view->runAction(easeBackIn(scaleTo(0.5, 0.0f)));
    mirrorOut();
    Audio::play(sound, false, float(MUSIC));
}

void Zoom::mirrorIn() {
    if (mirror_) mirror_->comeIn();
}

void Zoom::mirrorOut() {
    if (mirror_) mirror_->goAway();
}
