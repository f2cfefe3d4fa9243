/*
 * Turns the input commands of a run into script text, gathers it in memory and writes it to a file
 * in pieces. After open, callers report commands and the frames between them; the frame count is
 * held back until the next command or the end, when it becomes one "wait" line. A process-wide
 * pointer lets a fatal signal, or the sanitizer's death callback, reach the open recording and
 * write out what is still held.
 */
#include "app/cli/Recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "engine/platform/headless/headless_runtime.h"

#if defined(__SANITIZE_ADDRESS__)
#define MORVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_SANITIZED 1
#endif
#endif
#if defined(MORVANE_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr size_t kSpillAt = 1 << 16;

// The one recording of the process, for a dying process to finish.
Recorder* gRecording = nullptr;

// "wait S" with S = frames / 60 by long division, without the C library's
// formatting, which a dying process may not call. Ten decimals bring the
// frame count back exactly.
size_t formatWait(long frames, char* out) {
    // The text gets no terminating null, and the length returned includes the newline. 90 frames
    // give 1 second and 30 left over, then 30 * 10 / 60 = 5 with nothing left: "wait 1.5". A
    // 64-bit count needs at most 35 characters, so the callers' 48 are enough.
    char* p = out;
    for (const char* w = "wait "; *w;) *p++ = *w++;
    char whole[24];
    int n = 0;
    long seconds = frames / 60, rest = frames % 60;
    // Digits come out lowest first and are copied back in reverse. The body runs at least once, so
    // 0 seconds still gives "0".
    do {
        whole[n++] = char('0' + seconds % 10);
        seconds /= 10;
    } while (seconds > 0);
    while (n > 0) *p++ = whole[--n];
    if (rest != 0) {
        *p++ = '.';
        // 100 frames leave 40, which yields the digit 6 without end. Cut after ten digits,
        // 1.6666666666 * 60 is so close to 100 that rounding restores it.
        for (int digit = 0; digit < 10 && rest != 0; ++digit) {
            rest *= 10;
            *p++ = char('0' + rest / 60);
            rest %= 60;
        }
    }
    *p++ = '\n';
    return size_t(p - out);
}

bool writeAll(int fd, const char* data, size_t size) {
    // A write may take only part of the data, so the loop goes on from where it stopped. A result
    // of 0 counts as failure, or the loop could spin.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

#if !defined(MORVANE_SANITIZED)
void onFatalSignal(int signal) {
    Recorder::writeOnDeath();
    // With the default action back in place, the raised signal ends the process as the fault
    // itself would have.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void hookDeath() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
#if defined(MORVANE_SANITIZED)
    // The sanitizers report a fault (their own, or a crash) and then call this before exiting.
    __sanitizer_set_death_callback(&Recorder::writeOnDeath);
#else
    for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(s, onFatalSignal);
#endif
}

std::string number(float v) {
    char text[32];
    // Nine significant digits bring a float back to the same float.
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

std::string point(engine::Vec2 p) { return number(p.x) + " " + number(p.y); }

}  // namespace

Recorder::~Recorder() {
    // A write error found here is lost; a caller that wants it must call close itself.
    std::string ignored;
    if (isOpen()) close(ignored);
}

bool Recorder::open(const std::string& path, const std::string& header, std::string& error) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "cannot write the record '" + path + "': " + std::strerror(errno);
        return false;
    }
    held_ = header;
    frames_ = 0;
    writeError_.clear();
    gRecording = this;
    hookDeath();
    return true;
}

std::string Recorder::line(const ScriptCommand& c) {
    const std::string finger = c.finger == 1 ? "" : " " + std::to_string(c.finger);
    switch (c.kind) {
        case ScriptCommand::Wait: {
            char text[48];
            // The newline is dropped because command() adds its own after each line.
            return std::string(text, formatWait(std::lround(c.seconds / engine::HeadlessRuntime::kFrame), text) - 1);
        }
        case ScriptCommand::Tap: return "tap " + point(c.a);
        case ScriptCommand::Down: return "down " + point(c.a) + finger;
        case ScriptCommand::Move: return "move " + point(c.a) + finger;
        case ScriptCommand::Up: return "up " + point(c.a) + finger;
        case ScriptCommand::Drag: return "drag " + point(c.a) + " " + point(c.b) + " " + std::to_string(c.steps);
        case ScriptCommand::KeyBack: return "key back";
        case ScriptCommand::Background: return "background";
        case ScriptCommand::Foreground: return "foreground";
        case ScriptCommand::Dump: return "dump";
        case ScriptCommand::Shot: return "shot " + c.file;
    }
    return {};
}

void Recorder::holdWait() {
    if (frames_ == 0) return;
    char text[48];
    held_.append(text, formatWait(frames_, text));
    frames_ = 0;
}

void Recorder::command(const ScriptCommand& c) {
    if (!isOpen()) return;
    // Waits run as frames; those in a row become one.
    if (c.kind == ScriptCommand::Wait) {
        // A wait of 0.5 s adds 30 frames; with 10 more from frame() the next command is preceded
        // by "wait 0.6666666666", which is 40 frames.
        frames_ += std::lround(c.seconds / engine::HeadlessRuntime::kFrame);
        return;
    }
    holdWait();
    held_ += line(c);
    held_ += '\n';
    spill(false);
}

void Recorder::frame() {
    if (isOpen()) ++frames_;
}

void Recorder::spill(bool all) {
    if (held_.size() < kSpillAt && !all) return;
    // After the first failure nothing more is written here, but the text is still dropped, so
    // memory stays bounded and the first reason is the one reported.
    if (writeError_.empty() && !writeAll(fd_, held_.data(), held_.size())) writeError_ = std::strerror(errno);
    held_.clear();
}

bool Recorder::close(std::string& error) {
    if (!isOpen()) return true;
    holdWait();
    spill(true);
    if (::close(fd_) != 0 && writeError_.empty()) writeError_ = std::strerror(errno);
    fd_ = -1;
    if (gRecording == this) gRecording = nullptr;
    if (writeError_.empty()) return true;
    error = "cannot write the record: " + writeError_;
    return false;
}

void Recorder::writeOnDeath() {
    Recorder* r = gRecording;
    if (!r || r->fd_ < 0) return;
    // Cleared before writing, so a second fault during the writes does not come back into this
    // recording.
    gRecording = nullptr;
    writeAll(r->fd_, r->held_.data(), r->held_.size());
    char text[48];
    writeAll(r->fd_, text, formatWait(r->frames_, text));
    static const char kNote[] = "# the run died here\n";
    writeAll(r->fd_, kNote, sizeof kNote - 1);
    // Nothing more is written: the process goes.
    r->fd_ = -1;
}
