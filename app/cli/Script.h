// Scripts drive the game from a file: one command a line, `#` starts a
// comment. Points are in design units (origin bottom-left, y up) and go in
// through the same input path as a finger. `down`, `move` and `up` may name
// one of five fingers (1 unless given); taps and drags are finger 1's.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

inline constexpr int kFingers = 5;

struct ScriptCommand {
    enum Kind { Wait, Tap, Down, Move, Up, Drag, KeyBack, Background, Foreground, Dump, Shot } kind;
    double seconds = 0;
    engine::Vec2 a, b;
    int steps = 10;
    int finger = 1;  // 1 to kFingers
    std::string file;
    int line = 0;
};

// What a run of commands leaves behind for whatever plays next: fingers
// pressed, and the game in the background. The commands that undo it bring
// the game back to the front and lift each finger where it last was, so the
// next player starts with the game running and no finger down.
class LeftBehind {
public:
    void note(const ScriptCommand& c);
    std::vector<ScriptCommand> undo() const;
    int fingersDown() const;

private:
    bool down_[kFingers + 1] = {};
    engine::Vec2 at_[kFingers + 1] = {};
    bool away_ = false;
};

// A script longer than this is no script: a recorded monkey run of 200,000 events is far shorter.
inline constexpr size_t kLongestScript = size_t(64) << 20;

// The whole script or nothing: on a mistake `error` names the file, line and what was expected.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error);
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& path, std::string& error);
