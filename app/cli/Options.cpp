/*
 * Turns the command line into Options, with one table as the source for everything known about an
 * option: its name, usage text, reader, the check that it matters in this run, and its form in a
 * replay command. parseOptions first reads the arguments in order, then checks the options given
 * against the finished result. usageText and replayCommand walk the same table, so a new option is
 * mostly a new row, and row order is the order of their output. Readers and checks share one
 * convention: an empty Reason means all is well, a text is the error shown to the user.
 */
#include "app/cli/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "ads/simulated/simulated_ad_list.h"
#include "common/LevelList.h"

namespace {

// Splits at the first 'x' and writes w and h only when both halves are good. The first number must
// stop exactly at the 'x' and the second at the end of the text, so \"768x1024x2\" is refused;
// \"x1024\" gives 0 for the width and fails the lower limit of 16.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    // strtol reports a number too large for it only through errno, which it does not reset on
    // success, so errno has to be cleared beforehand.
    errno = 0;
    const long a = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x || errno) return false;
    const long b = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || errno || x + 1 == text.size()) return false;
    if (a < 16 || b < 16 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}

// strtod also reads forms such as \"1e3\", \"inf\" and \"nan\"; the finite test turns the last two
// away, and the end test refuses a unit, as in \"30s\". Zero passes, so an option that needs more
// than that checks it itself.
bool parseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // A million seconds (eleven days of play) is past any sensible run.
    if (text.empty() || *end != '\0' || errno || !std::isfinite(v) || v < 0 || v > 1e6) return false;
    out = v;
    return true;
}

// A whole number of events from 1 to a hundred million.
bool parseEvents(const std::string& text, long& out) {
    char* end = nullptr;
    errno = 0;
    // strtoull accepts a minus sign and wraps the number round to a huge positive one, so a
    // leading minus is refused before it gets there.
    if (text.empty() || text[0] == '-') return false;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    // The upper limit also keeps the value within a 32-bit long, so the conversion below loses
    // nothing.
    if (*end != '\0' || errno || v < 1 || v > 100000000ull) return false;
    out = long(v);
    return true;
}

bool parseSeed(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    errno = 0;
    if (text.empty() || text[0] == '-') return false;
    // Read in a wider type than the seed's, so that 4294967296 is refused here instead of wrapping
    // round to 0.
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno || v > 0xffffffffull) return false;
    out = uint32_t(v);
    return true;
}

// A level the game holds, by its number.
bool parseLevel(const std::string& text, int& out) {
    // Nine digits at most keep the number below the int limit, so stoi cannot throw: neither for
    // overflow nor, as only digits are let through, for bad text.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int n = std::stoi(text);
    // The level list decides, not a range, so a number missing from the list is refused even when
    // higher ones exist.
    if (!findLevel(n)) return false;
    out = n;
    return true;
}

// Indexed by the value of engine::TargetPlatform, both when --platform is read and when the replay
// writes it, so the order here must match that enum.
const char* const kPlatforms[] = {"desktop", "android", "ios"};

using Reason = std::optional<std::string>;
using Reader = std::function<Reason(Options& o, const std::string& value)>;

// The reader of a flag, and of a value taken as it is, into its field.
Reader flag(bool Options::*field) {
    // The member pointer is copied into the reader, which lives on in the option table long after
    // this call has returned.
    return [field](Options& o, const std::string&) -> Reason {
        o.*field = true;
        return std::nullopt;
    };
}
Reader text(std::string Options::*field) {
    return [field](Options& o, const std::string& v) -> Reason {
        o.*field = v;
        return std::nullopt;
    };
}

// The same of a value that must not be empty, and `empty` the reason when it is.
Reader filled(std::string Options::*field, const char* empty) {
    // `empty` is kept as a bare pointer, not copied as text, so it must last as long as the table
    // does; a string literal will.
    return [field, empty](Options& o, const std::string& v) -> Reason {
        if (v.empty()) return empty;
        o.*field = v;
        return std::nullopt;
    };
}

// An option pointless when `wrong` holds of the options, for `reason`.
std::function<Reason(const Options&)> refusedWhen(bool (*wrong)(const Options&), const char* reason) {
    // `wrong` is a plain function pointer, so a lambda given for it cannot capture anything.
    // `reason` is kept as a pointer, too, and needs a literal.
    return [wrong, reason](const Options& o) -> Reason {
        if (wrong(o)) return reason;
        return std::nullopt;
    };
}

Reason expected(const std::string& what, const std::string& value) { return what + ", not '" + value + "'"; }

// One option of the command: its name (and the name of its value, for one
// that takes a value), its line in the usage, how it is read into the
// options, what it needs beside it, and how the replay of a recorded run gives it again.
struct OptionRow {
    // Includes the leading dashes, as it is compared with the whole argument.
    const char* name;
    const char* value;  // null: a flag
    const char* help;   // lines after the first are indented under it; {last} is the last level's number
    // Reads the value (or the flag) into the options; a mistake is its one-line reason.
    Reader read;
    // Why it would change nothing in this run, when it would; not asked beside --check-assets.
    std::function<Reason(const Options& o)> pointless = nullptr;
    // The option as the replay of a recorded run gives it again; empty when it leaves it out.
    std::function<std::string(const Options& o)> replay = nullptr;
    // Whether the option may stand with --check-assets. That option needs it set on its own row as
    // well, since it is among the given names that are checked.
    bool besideCheckAssets = false;
};

// Built on the first call and never changed afterwards, so pointers to its rows stay valid. Rows
// are filled by position: one that has a replay but no `pointless` check must put nullptr in
// between, while fields left off the end keep their defaults.
const std::vector<OptionRow>& optionTable() {
    static const std::vector<OptionRow> table = {
        {"--headless", nullptr, "run without a window, simulated time as fast as possible",
         flag(&Options::headless),
         nullptr, [](const Options&) { return std::string("--headless"); }},
        {"--size", "WxH", "portrait screen size in pixels, taller than wide (default 768x1024)",
         [](Options& o, const std::string& v) -> Reason {
             if (!parseSize(v, o.width, o.height)) return expected("--size expects WxH in pixels, such as 768x1024", v);
             // The levels are laid out for an upright screen only.
             if (o.width >= o.height)
                 return "--size: the game plays on portrait screens, taller than they are wide (such as 768x1024 or "
                        "1080x1920), not '" + v + "'";
             return std::nullopt;
         },
         nullptr,
         [](const Options& o) { return "--size " + std::to_string(o.width) + "x" + std::to_string(o.height); }},
        {"--platform", "NAME", "desktop, android or ios (default desktop)",
         [](Options& o, const std::string& v) -> Reason {
             // Runs over the three names of kPlatforms; a platform added there needs this limit
             // raised.
             for (int p = 0; p < 3; ++p)
                 if (v == kPlatforms[p]) {
                     o.platform = engine::TargetPlatform(p);
                     return std::nullopt;
                 }
             return expected("--platform expects desktop, android or ios", v);
         },
         nullptr, [](const Options& o) { return std::string("--platform ") + kPlatforms[int(o.platform)]; }},
        {"--layout", "NAME",
         "exact (the design stretched to the screen, squeezed on phones; the default)\nor fit (design units stay "
         "square on every portrait screen)",
         [](Options& o, const std::string& v) -> Reason {
             if (v == "exact") o.layout = ScreenLayout::Exact;
             else if (v == "fit") o.layout = ScreenLayout::Fit;
             else return expected("--layout expects exact or fit", v);
             return std::nullopt;
         },
         nullptr,
         [](const Options& o) { return o.layout == ScreenLayout::Fit ? std::string("--layout fit") : std::string(); }},
        {"--seed", "N", "seed of the random generator",
         [](Options& o, const std::string& v) -> Reason {
             uint32_t seed = 0;
             if (!parseSeed(v, seed)) return expected("--seed expects a whole number from 0 to 4294967295", v);
             // The field stays unset unless the option is given; the replay command then names
             // seed 1.
             o.seed = seed;
             return std::nullopt;
         },
         nullptr, [](const Options& o) { return "--seed " + std::to_string(o.seed.value_or(1)); }},
        {"--ads", "LIST", "simulated ad service: icon,overlay,banner=H@S",
         [](Options& o, const std::string& v) -> Reason {
             // Parsed only to find mistakes while they can still be reported as a usage error. The
             // list is dropped and the text itself is stored.
             ads::SimulatedAdList list;
             if (auto problem = ads::parseSimulatedAdList(v, list)) return "--ads: " + *problem;
             o.ads = v;
             return std::nullopt;
         },
         nullptr, [](const Options& o) { return o.ads.empty() ? std::string() : "--ads " + o.ads; }},
        {"--assets", "DIR", "asset folder (default: assets next to the executable)",
         text(&Options::assets),
         nullptr, [](const Options& o) { return o.assets.empty() ? std::string() : "--assets " + o.assets; }, true},
        {"--script", "FILE", "run the commands of FILE, then stop",
         text(&Options::script)},
        {"--trace", "FILE", "write what happens as JSON Lines",
         text(&Options::trace)},
        {"--seconds", "S",
         "with --headless and no script, autoplay or monkey: stop after S simulated\nseconds (default 30)",
         [](Options& o, const std::string& v) -> Reason {
             double seconds = 0;
             if (!parseSeconds(v, seconds)) return expected("--seconds expects a number of seconds", v);
             o.seconds = seconds;
             return std::nullopt;
         },
         [](const Options& o) -> Reason {
             // Holds only for a headless run with nothing else to end it: `--headless --seconds
             // 10` passes, and adding `--monkey 5` gets it refused.
             if (o.headless && o.script.empty() && !o.autoplay && !o.monkey) return std::nullopt;
             return "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by "
                    "themselves";
         }},
        {"--fullscreen", nullptr, "fill the desktop (the screen keeps its shape)",
         flag(&Options::fullscreen),
         refusedWhen([](const Options& o) { return o.headless; }, "--fullscreen needs the window, not --headless")},
        {"--shots", "DIR", "save a PNG of the screen into DIR every --shot-every seconds",
         filled(&Options::shotsDir, "--shots expects a folder")},
        {"--shot-every", "S", "seconds between those screenshots (default 1)",
         [](Options& o, const std::string& v) -> Reason {
             double seconds = 0;
             // At least one frame apart.
             if (!parseSeconds(v, seconds) || seconds < 1.0 / 60)
                 return expected("--shot-every expects seconds of at least 1/60", v);
             o.shotEvery = seconds;
             return std::nullopt;
         },
         refusedWhen([](const Options& o) { return o.shotsDir.empty(); }, "--shot-every needs --shots DIR")},
        {"--check-assets", nullptr,
         "open every file of the asset folder as the game would; list what is\nmissing, corrupt or unused",
         flag(&Options::checkAssets),
         nullptr, nullptr, true},
        {"--autoplay", nullptr,
         "play by following the hints (after the --script, if any), until the level\nor the whole game is finished",
         flag(&Options::autoplay)},
        {"--level", "N", "start in treatment level N (1 to {last}), skipping the menus",
         [](Options& o, const std::string& v) -> Reason {
             // Leaves o.level at 0 on failure; the checks and replay parts of other rows read 0 as
             // no level chosen.
             if (!parseLevel(v, o.level))
                 return expected("--level expects a level from 1 to " + std::to_string(lastLevel()), v);
             return std::nullopt;
         },
         nullptr, [](const Options& o) { return o.level ? "--level " + std::to_string(o.level) : std::string(); }},
        {"--character", "NAME", "boy or girl: the patient of --level and --autoplay (default boy)",
         [](Options& o, const std::string& v) -> Reason {
             if (v == "boy") o.character = 1;
             else if (v == "girl") o.character = 2;
             else return expected("--character expects boy or girl", v);
             return std::nullopt;
         },
         refusedWhen([](const Options& o) { return !o.level && !o.autoplay; },
                     "--character needs --level or --autoplay"),
         // The patient of a level started at once; the menus' choice is in the record itself.
         [](const Options& o) {
             return o.level ? std::string("--character ") + (o.character == 2 ? "girl" : "boy") : std::string();
         }},
        {"--monkey", "N", "with --headless: play N random events (before the --autoplay, if any)",
         [](Options& o, const std::string& v) -> Reason {
             // The least number accepted is 1, so a zero in o.monkey means the option was not
             // given, which the --seconds and --interleave checks rely on.
             if (!parseEvents(v, o.monkey))
                 return expected("--monkey expects a number of events from 1 to 100000000", v);
             return std::nullopt;
         },
         refusedWhen([](const Options& o) { return !o.headless; }, "--monkey needs --headless")},
        {"--interleave", nullptr,
         "with --monkey and --autoplay: the random events go between the autoplay's\ngestures, and its gestures are "
         "bent (lifted early, shaken, repeated)",
         flag(&Options::interleave),
         refusedWhen([](const Options& o) { return !o.monkey || !o.autoplay; },
                     "--interleave needs --monkey and --autoplay")},
        {"--record", "FILE", "with --headless: write every input of the run as a script that replays it",
         filled(&Options::record, "--record expects a file"),
         refusedWhen([](const Options& o) { return !o.headless; }, "--record needs --headless")},
        {"--help", nullptr, "show this text",
         flag(&Options::help)},
        {"--version", nullptr, "show the version",
         flag(&Options::version)},
    };
    return table;
}

// Matches the whole name, so neither an abbreviation nor `--size=768x1024` is found; `-h` is the
// one short form. Returns null for an unknown name.
const OptionRow* findOption(const std::string& name) {
    const std::string full = name == "-h" ? "--help" : name;
    for (const OptionRow& row : optionTable())
        if (full == row.name) return &row;
    return nullptr;
}

}  // namespace

const char* usageText() {
    // The levels are known once start-up has filled their list.
    static std::string text;
    // Assigned anew on each call instead of once at initialization, so that a call made before the
    // list was filled does not fix a wrong level number. Text returned by an earlier call should
    // not be used after a later one.
    text = [] {
        std::string out = "usage: morvane [options]\n";
        for (const OptionRow& row : optionTable()) {
            std::string left = std::string("  ") + row.name + (row.value ? std::string(" ") + row.value : "");
            // Help starts at column 24: `  --size WxH` has 12 characters and gets 12 spaces. A
            // longer left part still gets one space, so the two never run together.
            left.resize(std::max<size_t>(left.size() + 1, 24), ' ');
            std::string help = row.help;
            if (const size_t last = help.find("{last}"); last != std::string::npos)
                help.replace(last, 6, std::to_string(lastLevel()));
            // Indents the further lines to the same column. With a line break at 10, the spaces
            // fill 11 to 34 and the search goes on at 35, just past them.
            for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 25))
                help.insert(at + 1, 24, ' ');
            out += left + help + "\n";
        }
        return out;
    }();
    return text.c_str();
}

// Rows without a replay part, such as --script and --monkey, are left out, and so are those whose
// part comes back empty. Default options give `morvane --headless --size 768x1024 --platform
// desktop --seed 1`: --headless, the size, the platform and the seed are written whether given or
// not.
std::string replayCommand(const Options& o) {
    std::string command = "morvane";
    for (const OptionRow& row : optionTable())
        if (row.replay)
            if (std::string part = row.replay(o); !part.empty()) command += " " + part;
    return command;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Holds each name once, in alphabetical order. An option given twice is read twice and its
    // later value wins, and when several are refused in the second pass, the alphabetically first
    // is reported.
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const OptionRow* row = findOption(a);
        if (!row) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        // Stores the table's name, not the argument, so `-h` is entered as `--help`.
        given.insert(row->name);
        std::string value;
        if (row->value) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like, leading dashes included, and moves
            // past it so that it is not read as an option.
            value = args[++i];
        }
        // The first mistake ends the reading, even when --help came earlier, since help is looked
        // at only after the loop.
        if (Reason why = row->read(o, value)) {
            error = *why;
            return std::nullopt;
        }
    }
    // Help and version print their text whatever else is given.
    if (o.help || o.version) return o;
    // An option that would change nothing in this run is refused rather than
    // dropped in silence; the reason names what it needs.
    for (const std::string& name : given) {
        // These checks wait until all arguments are read, so the order on the command line does
        // not matter: `--shot-every 2 --shots out` passes although the folder comes second. The
        // lookup cannot fail, as the names came from the table.
        const OptionRow& row = *findOption(name);
        if (o.checkAssets) {
            if (!row.besideCheckAssets) {
                error = "--check-assets takes no other option than --assets, not " + name;
                return std::nullopt;
            }
        } else if (row.pointless) {
            if (Reason why = row.pointless(o)) {
                error = *why;
                return std::nullopt;
            }
        }
    }
    return o;
}
