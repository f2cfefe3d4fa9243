// PNG files put together chunk by chunk, for tests that break them on purpose.
#pragma once
#include <string>

// One chunk: its length, type, data and a right checksum.
std::string pngChunk(const std::string& type, const std::string& data);
// The bytes as zlib compresses image data.
std::string deflated(const std::string& raw);
