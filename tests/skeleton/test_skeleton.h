// A small character for the skeleton tests: a body bone turned a quarter,
// an arm on it (stored rotated in the atlas) and eyes that blink.
#pragma once
#include <memory>

#include "engine/skeleton/skeleton_loader.h"

namespace engine::skeleton::test {

// Places four regions on one page without overlap. The size of arm is given unrotated, so with
// rotate true its 40 by 20 picture fills 20 by 40 pixels, x 64 to 84, clear of eyes_open at x 100.
// The literal starts with a line break, so the page name comes after a blank line.
inline constexpr const char* kAtlas = R"(
body.png
size: 256,128
format: RGBA8888
filter: Linear,Linear
repeat: none
torso
  rotate: false
  xy: 0, 0
  size: 64, 32
  orig: 64, 32
  offset: 0, 0
  index: -1
arm
  rotate: true
  xy: 64, 0
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1
eyes_open
  rotate: false
  xy: 100, 0
  size: 10, 10
  orig: 10, 10
  offset: 0, 0
  index: -1
eyes_closed
  rotate: false
  xy: 110, 0
  size: 10, 10
  orig: 10, 10
  offset: 0, 0
  index: -1
)";

// Values are chosen so that results can be worked out by hand. The quarter turn of body carries
// the arm's x of 100 upwards, which puts the arm at (10, 120) in the setup pose. In turn, the keys
// 350 and 10 lie 20 degrees apart across zero but 340 the other way. ease and ease_38 hold the
// same curve in two notations, so they should stay equal. In late_event the one bone key is at 0,
// so the event at 1.5 is the latest time. The null name in blink leaves the eyes slot with no
// attachment.
inline constexpr const char* kJson = R"({
  "skeleton": {"spine": "3.8.99", "width": 200, "height": 300},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 10, "y": 20, "rotation": 90, "length": 50},
    {"name": "arm", "parent": "body", "x": 100, "scaleX": 2}
  ],
  "slots": [
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "L_slive", "bone": "arm", "attachment": "arm", "color": "ffffffff"},
    {"name": "eyes", "bone": "body", "attachment": "eyes_open"}
  ],
  "skins": [{"name": "default", "attachments": {
    "torso": {"torso": {"width": 64, "height": 32}},
    "L_slive": {"arm": {"x": 20, "width": 40, "height": 20}},
    "eyes": {"eyes_open": {"y": 5, "width": 10, "height": 10},
             "eyes_closed": {"y": 5, "width": 10, "height": 10}}
  }}],
  "animations": {
    "wave": {"bones": {
      "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
              "scale": [{"x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]},
      "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 10, "y": -20}]}
    }},
    "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 350}, {"time": 1, "angle": 10}]}}},
    "step": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 45}]}}},
    "ease": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0.5, 0, 0.5, 1]}, {"time": 1, "angle": 100}]}}},
    "ease_38": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": 0.5, "c2": 0, "c3": 0.5, "c4": 1}, {"time": 1, "angle": 100}]}}},
    "blink": {"slots": {
      "eyes": {"attachment": [{"time": 0, "name": "eyes_open"}, {"time": 0.5, "name": "eyes_closed"}, {"time": 1, "name": null}]},
      "L_slive": {"color": [{"time": 0, "color": "ff000080"}, {"time": 1, "color": "0000ffff"}]}
    }},
    "loop": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]}}},
    "short": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 0.5, "angle": 20}]}}},
    "long": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 30}, {"time": 3, "angle": 60}]}}},
    "late_event": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 5}]}}, "events": [{"time": 1.5, "name": "tap"}]}
  }
})";

// Parses both literals again on each call, so tests don't share one object through this function;
// the const result cannot be altered by a test through its pointer.
inline std::shared_ptr<const SkeletonData> loadTestSkeleton() {
    return loadSkeletonDataFromText(kJson, kAtlas, 1, "test");
}

}  // namespace engine::skeleton::test
