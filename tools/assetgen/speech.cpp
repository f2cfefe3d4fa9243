#include "tools/assetgen/speech.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
// it wrote, or throws when it cannot be run or fails.
std::string run(const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot start " + command[0]);
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + command[0]);
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[65536];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) break;
    output.append(buffer, static_cast<size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(command[0] + " failed (is Debian's espeak-ng installed?)");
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
