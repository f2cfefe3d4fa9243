/*
 * Turns a script's text into a list of commands, and works out which commands undo the state such
 * a list leaves. loadScript bounds how much of a file it reads and hands the text to parseScript,
 * which goes line by line and gives up at the first mistake. LeftBehind keeps its own state: note
 * must see the commands in the order they play, since a later one overrides what an earlier one
 * set, and undo reads that state without changing it.
 */
#include "app/cli/Script.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/picture_format.h"
#include "tools/assetgen/printable.h"

namespace {

// Points are floats, so a number must fit one.
bool number(const std::string& word, double& out) {
    std::istringstream in(word);
    in >> out;
    // The whole word must be used up, so `1.5x` is refused. The bound matters to the callers,
    // which cast to float: a double beyond a float's range has no defined result there.
    return in && in.peek() == EOF && std::isfinite(out) && std::fabs(out) <= FLT_MAX;
}

// The runner counts a wait in whole frames; far longer waits would overflow the count.
constexpr double kLongestWait = 1e6;

// What the numbers of a point may be, said in the refusal: a point's coordinates are floats.
std::string coordinates() {
    char largest[32];
    std::snprintf(largest, sizeof largest, "%g", double(FLT_MAX));
    return std::string("between -") + largest + " and " + largest + ", the largest float";
}

}  // namespace

void LeftBehind::note(const ScriptCommand& c) {
    switch (c.kind) {
        case ScriptCommand::Down:
        case ScriptCommand::Move:
            // A move of a finger that is not down presses nothing.
            if (c.kind == ScriptCommand::Down) down_[c.finger] = true;
            // A Move updates the point too: after `down 10 20` and `move 30 20`, undo lifts the
            // finger at 30 20.
            at_[c.finger] = c.a;
            break;
        case ScriptCommand::Up: down_[c.finger] = false; break;
        // A tap or a drag is finger 1's whole touch: pressed before, it is pressed anew and lifted.
        case ScriptCommand::Tap:
        case ScriptCommand::Drag: down_[1] = false; break;
        case ScriptCommand::Background: away_ = true; break;
        case ScriptCommand::Foreground: away_ = false; break;
        default: break;
    }
}

std::vector<ScriptCommand> LeftBehind::undo() const {
    std::vector<ScriptCommand> out;
    // The return to the front comes first, so the lifts after it reach a game that is running
    // again.
    if (away_) {
        ScriptCommand back{};
        back.kind = ScriptCommand::Foreground;
        out.push_back(back);
    }
    for (int finger = 1; finger <= kFingers; ++finger)
        if (down_[finger]) {
            ScriptCommand up{};
            up.kind = ScriptCommand::Up;
            up.a = at_[finger];
            up.finger = finger;
            out.push_back(up);
        }
    return out;
}

// Slot 0 stays unused, as fingers count from 1, so the count starts one past it.
int LeftBehind::fingersDown() const { return int(std::count(down_ + 1, down_ + kFingers + 1, true)); }

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // A `#` cuts the line wherever it stands, even inside a word, so a shot's file name cannot
        // hold one.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        // Splitting on white space also drops the carriage return of a CRLF line.
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        auto fail = [&](const std::string& expected) {
            error = fileName + ":" + std::to_string(lineNo) + ": expected " + expected;
            return std::nullopt;
        };
        std::vector<double> n;
        for (size_t i = 1; i < w.size(); ++i) {
            double v = 0;
            if (!number(w[i], v)) {
                n.clear();
                break;
            }
            n.push_back(v);
        }
        // One word that is no number empties the list: `drag 1 2 x 4` leaves 0 numbers against 4
        // words, so this is false. A verb on its own has 0 against 0 and counts as numeric, which
        // is why the branches also check the size before they read an element.
        const bool numeric = n.size() == w.size() - 1;
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& verb = w[0];
        if (verb == "wait") {
            if (!numeric || n.size() != 1 || n[0] < 0 || n[0] > kLongestWait)
                return fail("'wait SECONDS' with SECONDS from 0 to 1000000");
            c.kind = ScriptCommand::Wait;
            c.seconds = n[0];
        } else if (verb == "tap") {
            if (!numeric || n.size() != 2) return fail("'tap X Y' with two numbers " + coordinates());
            c.kind = ScriptCommand::Tap;
            c.a = {float(n[0]), float(n[1])};
        } else if (verb == "down" || verb == "move" || verb == "up") {
            if (!numeric || (n.size() != 2 && n.size() != 3))
                return fail("'" + verb + " X Y [FINGER]' with numbers " + coordinates());
            c.kind = verb == "down" ? ScriptCommand::Down : verb == "move" ? ScriptCommand::Move : ScriptCommand::Up;
            c.a = {float(n[0]), float(n[1])};
            if (n.size() == 3) {
                // Both 6 and 2.5 are refused here, so the cast below is exact and the finger fits
                // LeftBehind's arrays.
                if (n[2] < 1 || n[2] > kFingers || n[2] != std::floor(n[2]))
                    return fail("FINGER as a whole number from 1 to " + std::to_string(kFingers));
                c.finger = int(n[2]);
            }
        } else if (verb == "drag") {
            if (!numeric || (n.size() != 4 && n.size() != 5))
                return fail("'drag X1 Y1 X2 Y2 [STEPS]' with numbers " + coordinates());
            c.kind = ScriptCommand::Drag;
            c.a = {float(n[0]), float(n[1])};
            c.b = {float(n[2]), float(n[3])};
            if (n.size() == 5) {
                if (n[4] < 1 || n[4] > 10000 || n[4] != std::floor(n[4])) return fail("STEPS as a whole number from 1 to 10000");
                c.steps = int(n[4]);
            }
        } else if (verb == "key") {
            if (w.size() != 2 || w[1] != "back") return fail("'key back'");
            c.kind = ScriptCommand::KeyBack;
        } else if (verb == "background" || verb == "foreground" || verb == "dump") {
            if (w.size() != 1) return fail("'" + verb + "' on its own");
            c.kind = verb == "background" ? ScriptCommand::Background
                     : verb == "foreground" ? ScriptCommand::Foreground
                                            : ScriptCommand::Dump;
        } else if (verb == "shot") {
            if (w.size() != 2) return fail("'shot FILE'");
            // Checked while parsing, so a bad ending stops the script before any command plays.
            if (engine::pictureFormatOf(w[1]) == engine::PictureFormat::Unknown)
                return fail("a FILE ending in .png, .jpg or .jpeg");
            c.kind = ScriptCommand::Shot;
            c.file = w[1];
        } else {
            return fail("a command (wait, tap, down, move, up, drag, key, background, foreground, dump, shot), not '" +
                        morvane::assets::printableWord(verb) + "'");
        }
        commands.push_back(c);
    }
    // Text without commands gives an empty list, which is a success and not nullopt.
    return commands;
}

std::optional<std::vector<ScriptCommand>> loadScript(const std::string& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not a script";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // Read piece by piece, no further than just past the bound, so that a file without end (/dev/zero) is refused too.
    std::string text;
    char piece[65536];
    while (in && text.size() <= kLongestScript) {
        in.read(piece, sizeof piece);
        // The last read usually falls short and sets the fail bit, yet gcount still tells how much
        // came, so the piece is added before the loop tests the stream again.
        text.append(piece, size_t(in.gcount()));
    }
    // Reaching the end sets the eof and fail bits but not the bad bit, so this is a real read
    // error.
    if (in.bad()) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // The loop may stop up to one piece past the bound; exactly kLongestScript bytes still pass.
    // The shift turns bytes into MiB: 67108864 >> 20 is 64.
    if (text.size() > kLongestScript) {
        error = path + ": longer than " + std::to_string(kLongestScript >> 20) + " MiB, more than any script";
        return std::nullopt;
    }
    return parseScript(text, path, error);
}
