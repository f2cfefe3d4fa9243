/*
 * Counts game frames and saves a numbered picture at a fixed interval through a function the
 * caller supplies.
 */
#include "app/cli/TimedShots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/log.h"

TimedShots::TimedShots(std::string folder, double everySeconds)
    : folder_(std::move(folder)), interval_(std::max(1L, std::lround(everySeconds * 60))) {}

bool TimedShots::prepare(std::string& error) {
    if (!active()) return true;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        error = "cannot make the screenshot folder '" + folder_ + "'";
        return false;
    }
    return true;
}

void TimedShots::afterFrame(const std::function<bool(const std::string& path, std::string& why)>& save) {
    if (!active() || ++frames_ % interval_ != 0) return;
    char name[32];
    // The number goes up before saving, so a failed shot leaves a gap.
    std::snprintf(name, sizeof name, "shot-%04d.png", ++saved_);
    const std::string path = (std::filesystem::path(folder_) / name).string();
    std::string why;
    if (save(path, why)) return;
    failed_ = true;
    engine::logOnce("cannot save screenshots into " + folder_ + ": " + why);
}
