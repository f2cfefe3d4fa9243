// The designer tool embeds the particle image as base64 text of the
// gzip-compressed image file. This turns that text back into the file's bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::particles {

// An embedded image larger than this is refused rather than inflated.
inline constexpr size_t kMaxEmbeddedImageBytes = 16u << 20;

// Standard base64; whitespace (the tool wraps lines) is skipped.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

// gzip or zlib data is inflated; anything else is taken as the image file
// itself, since some exports store it uncompressed. nullopt when broken.
std::optional<std::vector<uint8_t>> decodeEmbeddedTexture(std::string_view base64);

}  // namespace engine::particles
