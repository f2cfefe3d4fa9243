// The close-up: a picture that grows over the scene, and shrinks away, with
// its sound; the patient's face mirror comes and goes with it. A small part
// a form is given.
#pragma once
#include "engine/node.h"

class FaceMirror;

class Zoom {
public:
    void into(engine::Node* view, const char* sound = "ZoomIn2.mp3");
    void outOf(engine::Node* view, const char* sound = "ZoomOut1.mp3");
    // The mirror that goes with the close-ups; one that grows in its own way
    // (level 1's germ game) brings it in and out itself.
    void withMirror(FaceMirror* mirror) { mirror_ = mirror; }
    void mirrorIn();
    void mirrorOut();

private:
    FaceMirror* mirror_ = nullptr;
};
