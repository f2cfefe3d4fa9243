/*
 * Slides tool icons and panels in and out, remembering in `slots_` which icon stands left (0) and
 * right (1). Entering fills a slot and `leave` clears it, so `emptyTray` and `handOver` find what
 * to send away by themselves.
 */
#include "levels/frame/Panels.h"

#include "common/DeviceLayout.h"
#include "common/Globals.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "toolkit/GeneratorClass2.h"

using namespace engine;

ActionPtr slideSound(const char* file) {
    if (MUSIC != 1) return callback(nullptr);
    // Only the pointer is kept until the action runs, so `file` must live that long, as a string
    // literal does.
    return callback([file] { Audio::play(file, false, float(MUSIC)); });
}

void Panels::enterLeft(Node* icon, Vec2 at, float delay) {
    slots_[0] = icon;
    Gen->ObjEntryEffect(icon, at, {.side = ScreenSide::Bottom, .delay = delay});
}

void Panels::enterRight(Node* icon, Vec2 at, float delay) {
    slots_[1] = icon;
    Gen->ObjEntryEffect(icon, at, {.side = ScreenSide::Bottom, .delay = delay, .flag = true});
}

void Panels::leave(Node* icon, bool right) {
    for (Node*& slot : slots_)
        if (slot == icon) slot = nullptr;
    Gen->ObjExitEffect(icon, {.side = ScreenSide::Bottom, .delay = 0.5f, .flag = right});
}

void Panels::emptyTray() {
    if (slots_[0]) leave(slots_[0], false);
    if (slots_[1]) leave(slots_[1], true);
}

void Panels::handOver(Node* left, Vec2 leftAt, Node* right, Vec2 rightAt, float wait) {
    // The old icon leaves before `enterLeft` overwrites its slot, or it could no longer be found.
    if (slots_[0]) leave(slots_[0], false);
    enterLeft(left, leftAt, wait);
    if (slots_[1]) leave(slots_[1], true);
    // Without a `right` icon the slot stays empty.
    if (right) enterRight(right, rightAt, wait);
}

void Panels::rise(Node* panel, float wait, float distance) {
    panel->runAction(sequence(delayTime(wait), slideSound("entry_sfx.mp3"),
                              easeBackOut(moveBy(0.5, {0, distance + hiddenDepth()}))));
}

void Panels::sink(Node* panel, float wait, float distance) {
    panel->runAction(sequence(delayTime(wait), slideSound("exit_sfx.mp3"),
                              easeBackIn(moveBy(0.5, {0, -distance - hiddenDepth()}))));
}
