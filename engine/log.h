// One-line diagnostics for the engine and the tools. The game's own logic
// never logs; the engine speaks only about assets it could not load and
// backends it could not open.
#pragma once
#include <functional>
#include <string_view>

namespace engine {

void logLine(std::string_view line);
// Logs the line only the first time this exact text is seen in the process.
void logOnce(std::string_view line);
// Sends the lines to `sink` instead of the error output (an empty one puts
// them back there): the asset check collects what each file's loader says.
void setLogSink(std::function<void(std::string_view)> sink);

}  // namespace engine
