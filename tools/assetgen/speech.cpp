#include "tools/assetgen/speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace morvane::assets {

namespace {

// The program's output: a WAV file whose sizes are left open (it streams),
// so the samples are everything after the "data" chunk's header.
Signal samplesOf(const std::string& wav) {
  auto data = wav.find("data");
  Signal out;
  if (wav.compare(0, 4, "RIFF") != 0 || data == std::string::npos) return out;
  for (size_t i = data + 8; i + 1 < wav.size(); i += 2) {
    auto low = static_cast<unsigned char>(wav[i]), high = static_cast<unsigned char>(wav[i + 1]);
    out.push_back(static_cast<std::int16_t>(low | high << 8) / 32768.0);
  }
  return out;
}

// Runs the program with its arguments (no shell between) and returns what
// it wrote, or throws saying whether the program is missing, could not be
// launched (posix_spawnp reports why the exec failed: arguments too long,
// no permission) or ran and failed.
std::string run(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot launch " + command[0] + ": " + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int launched = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (launched != 0) {
    close(pipeEnds[0]);
    if (launched == ENOENT) throw std::runtime_error(command[0] + " is not installed (Debian's espeak-ng)");
    throw std::runtime_error("cannot launch " + command[0] + ": " + std::strerror(launched));
  }
  std::string output;
  char buffer[65536];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    output.append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) throw std::runtime_error(command[0] + " was ended by signal " + std::to_string(WTERMSIG(status)));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(command[0] + " failed (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
  return output;
}

// Where the speech starts and ends: the first and last sample above 1% of
// the loudest, with 10 ms kept either side for the softest consonants.
std::pair<size_t, size_t> spoken(const Signal& signal) {
  double peak = 0;
  for (double x : signal) peak = std::max(peak, std::abs(x));
  auto loud = [&](double x) { return std::abs(x) > peak * 0.01; };
  auto first = std::find_if(signal.begin(), signal.end(), loud);
  auto last = std::find_if(signal.rbegin(), signal.rend(), loud).base();
  if (first >= last) return {0, 0};
  size_t margin = sampleCount(0.01);
  size_t from = static_cast<size_t>(first - signal.begin()), to = static_cast<size_t>(last - signal.begin());
  return {from > margin ? from - margin : 0, std::min(signal.size(), to + margin)};
}

}  // namespace

Signal speak(const std::string& words, double pitch) {
  // A fresh program for every line: the library keeps state from one line
  // to the next, and a line should come out the same whatever came before.
  // Quite high and not hurried; "--" ends the options, whatever the words.
  int level = std::clamp(static_cast<int>(std::lround(62 * pitch)), 0, 99);
  Signal said = samplesOf(
      run({"espeak-ng", "-v", kSpeechVoice, "-s", "150", "-p", std::to_string(level), "--stdout", "--", words}));
  auto [from, to] = spoken(said);
  return Signal(said.begin() + static_cast<std::ptrdiff_t>(from), said.begin() + static_cast<std::ptrdiff_t>(to));
}

}  // namespace morvane::assets
