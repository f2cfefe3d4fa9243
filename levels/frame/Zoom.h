// The close-up: a picture that grows over the scene, and shrinks away, with
// its sound. A small part a form is given.
#pragma once
#include "engine/node.h"

class Zoom {
public:
    void into(engine::Node* view, const char* sound = "ZoomIn2.mp3");
    void outOf(engine::Node* view, const char* sound = "ZoomOut1.mp3");
};
