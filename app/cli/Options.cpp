#include "app/cli/Options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ads/simulated/simulated_ad_list.h"
#include "common/LevelList.h"

namespace {

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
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
    if (text.empty() || text[0] == '-') return false;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno || v < 1 || v > 100000000ull) return false;
    out = long(v);
    return true;
}

bool parseSeed(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    errno = 0;
    if (text.empty() || text[0] == '-') return false;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (*end != '\0' || errno || v > 0xffffffffull) return false;
    out = uint32_t(v);
    return true;
}

// A level the game holds, by its number.
bool parseLevel(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int n = std::stoi(text);
    if (!findLevel(n)) return false;
    out = n;
    return true;
}

}  // namespace

const char* usageText() {
    return "usage: morvane [options]\n"
           "  --headless            run without a window, simulated time as fast as possible\n"
           "  --size WxH            portrait screen size in pixels, taller than wide (default 768x1024)\n"
           "  --platform NAME       desktop, android or ios (default desktop)\n"
           "  --ads LIST            simulated ad service: icon,overlay,banner=H@S\n"
           "  --seed N              seed of the random generator\n"
           "  --assets DIR          asset folder (default: assets next to the executable)\n"
           "  --script FILE         run the commands of FILE, then stop\n"
           "  --trace FILE          write what happens as JSON Lines\n"
           "  --seconds S           with --headless and no script, autoplay or monkey: stop after S simulated\n"
           "                        seconds (default 30)\n"
           "  --fullscreen          fill the desktop (the screen keeps its shape)\n"
           "  --shots DIR           save a PNG of the screen into DIR every --shot-every seconds\n"
           "  --shot-every S        seconds between those screenshots (default 1)\n"
           "  --check-assets        open every file of the asset folder as the game would; list what is\n"
           "                        missing, corrupt or unused\n"
           "  --autoplay            play by following the hints (after the --script, if any), until the level\n"
           "                        or the whole game is finished\n"
           "  --level N             start in treatment level N (1 to 6), skipping the menus\n"
           "  --character NAME      boy or girl: the patient of --level and --autoplay (default boy)\n"
           "  --monkey N            with --headless: play N random events (before the --autoplay, if any)\n"
           "  --interleave          with --monkey and --autoplay: the random events go between the autoplay's\n"
           "                        gestures, and its gestures are bent (lifted early, shaken, repeated)\n"
           "  --record FILE         with --headless: write every input of the run as a script that replays it\n"
           "  --help                show this text\n"
           "  --version             show the version\n";
}

namespace {

// An option that would change nothing in this run is refused rather than
// dropped in silence; the reason names what it needs.
std::optional<std::string> pointlessOption(const Options& o, const std::set<std::string>& given) {
    if (o.checkAssets) {
        for (const std::string& a : given)
            if (a != "--check-assets" && a != "--assets") return "--check-assets takes no other option than --assets, not " + a;
        return std::nullopt;
    }
    if (given.count("--shot-every") && o.shotsDir.empty()) return "--shot-every needs --shots DIR";
    if (o.seconds && (!o.headless || !o.script.empty() || o.autoplay || o.monkey))
        return "--seconds is for --headless runs without --script, --autoplay or --monkey, which end by themselves";
    if (o.monkey && !o.headless) return "--monkey needs --headless";
    if (o.interleave && (!o.monkey || !o.autoplay)) return "--interleave needs --monkey and --autoplay";
    if (!o.record.empty() && !o.headless) return "--record needs --headless";
    if (o.fullscreen && o.headless) return "--fullscreen needs the window, not --headless";
    if (given.count("--character") && !o.level && !o.autoplay) return "--character needs --level or --autoplay";
    return std::nullopt;
}

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        given.insert(a);
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--check-assets") o.checkAssets = true;
        else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size expects WxH in pixels, such as 768x1024, not '" + v + "'";
                return std::nullopt;
            }
            // The levels are laid out for an upright screen only.
            if (o.width >= o.height) {
                error = "--size: the game plays on portrait screens, taller than they are wide (such as 768x1024 or "
                        "1080x1920), not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--platform") {
            if (!value(v)) return std::nullopt;
            if (v == "desktop") o.platform = engine::TargetPlatform::Desktop;
            else if (v == "android") o.platform = engine::TargetPlatform::Android;
            else if (v == "ios") o.platform = engine::TargetPlatform::IOS;
            else {
                error = "--platform expects desktop, android or ios, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--ads") {
            if (!value(v)) return std::nullopt;
            ads::SimulatedAdList list;
            if (auto problem = ads::parseSimulatedAdList(v, list)) {
                error = "--ads: " + *problem;
                return std::nullopt;
            }
            o.ads = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint32_t seed = 0;
            if (!parseSeed(v, seed)) {
                error = "--seed expects a whole number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else if (a == "--assets") {
            if (!value(o.assets)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            double s = 0;
            if (!parseSeconds(v, s)) {
                error = "--seconds expects a number of seconds, not '" + v + "'";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            if (!parseLevel(v, o.level)) {
                error = "--level expects a level from 1 to " + std::to_string(lastLevel()) + ", not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--character") {
            if (!value(v)) return std::nullopt;
            if (v == "boy") o.character = 1;
            else if (v == "girl") o.character = 2;
            else {
                error = "--character expects boy or girl, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            if (!parseEvents(v, o.monkey)) {
                error = "--monkey expects a number of events from 1 to 100000000, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--interleave") {
            o.interleave = true;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
            if (o.record.empty()) {
                error = "--record expects a file";
                return std::nullopt;
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--shots") {
            if (!value(o.shotsDir)) return std::nullopt;
            if (o.shotsDir.empty()) {
                error = "--shots expects a folder";
                return std::nullopt;
            }
        } else if (a == "--shot-every") {
            if (!value(v)) return std::nullopt;
            double s = 0;
            // At least one frame apart.
            if (!parseSeconds(v, s) || s < 1.0 / 60) {
                error = "--shot-every expects seconds of at least 1/60, not '" + v + "'";
                return std::nullopt;
            }
            o.shotEvery = s;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Help and version print their text whatever else is given.
    if (o.help || o.version) return o;
    if (auto why = pointlessOption(o, given)) {
        error = *why;
        return std::nullopt;
    }
    return o;
}
