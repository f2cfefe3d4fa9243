/*
 * Turns a particle property list into an EmitterConfig. The loader reads the file's bytes and
 * passes them to the parser, which walks the top dictionary as pairs of key and value and stores
 * each pair in the field its key names. The helpers report trouble by returning a Failure rather
 * than logging, and the first one ends the walk. The parser then logs it and swaps the half-filled
 * config for an empty one, so a caller gets either a whole config marked valid or one that carries
 * just the name.
 */
#include "engine/particles/emitter_config.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <pugixml.hpp>

#include "engine/file_bytes.h"
#include "engine/log.h"
#include "engine/particles/embedded_texture.h"

namespace engine::particles {

namespace {

using FloatField = float& (*)(EmitterConfig&);

// Ties a key to the float it fills. The field is reached through a function rather than a member
// pointer because many of them are nested, such as gravity.x, which a member pointer cannot name.
// The lambdas capture nothing, so they convert to plain function pointers.
struct FloatKey {
    std::string_view key;
    FloatField field;
};

// Every plain number of the format. The designer tool writes
// "radialAccelVariance"; the long spelling is accepted as well.
const FloatKey kFloatKeys[] = {
    {"duration", [](EmitterConfig& c) -> float& { return c.duration; }},
    {"angle", [](EmitterConfig& c) -> float& { return c.angle; }},
    {"angleVariance", [](EmitterConfig& c) -> float& { return c.angleVariance; }},
    {"speed", [](EmitterConfig& c) -> float& { return c.speed; }},
    {"speedVariance", [](EmitterConfig& c) -> float& { return c.speedVariance; }},
    {"gravityx", [](EmitterConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", [](EmitterConfig& c) -> float& { return c.gravity.y; }},
    {"radialAcceleration", [](EmitterConfig& c) -> float& { return c.radialAcceleration; }},
    {"radialAccelVariance", [](EmitterConfig& c) -> float& { return c.radialAccelerationVariance; }},
    {"radialAccelerationVariance", [](EmitterConfig& c) -> float& { return c.radialAccelerationVariance; }},
    {"tangentialAcceleration", [](EmitterConfig& c) -> float& { return c.tangentialAcceleration; }},
    {"tangentialAccelVariance", [](EmitterConfig& c) -> float& { return c.tangentialAccelerationVariance; }},
    {"tangentialAccelerationVariance",
     [](EmitterConfig& c) -> float& { return c.tangentialAccelerationVariance; }},
    {"particleLifespan", [](EmitterConfig& c) -> float& { return c.lifespan; }},
    {"particleLifespanVariance", [](EmitterConfig& c) -> float& { return c.lifespanVariance; }},
    {"startParticleSize", [](EmitterConfig& c) -> float& { return c.startSize; }},
    {"startParticleSizeVariance", [](EmitterConfig& c) -> float& { return c.startSizeVariance; }},
    {"finishParticleSize", [](EmitterConfig& c) -> float& { return c.finishSize; }},
    {"finishParticleSizeVariance", [](EmitterConfig& c) -> float& { return c.finishSizeVariance; }},
    {"rotationStart", [](EmitterConfig& c) -> float& { return c.rotationStart; }},
    {"rotationStartVariance", [](EmitterConfig& c) -> float& { return c.rotationStartVariance; }},
    {"rotationEnd", [](EmitterConfig& c) -> float& { return c.rotationEnd; }},
    {"rotationEndVariance", [](EmitterConfig& c) -> float& { return c.rotationEndVariance; }},
    {"sourcePositionx", [](EmitterConfig& c) -> float& { return c.sourcePosition.x; }},
    {"sourcePositiony", [](EmitterConfig& c) -> float& { return c.sourcePosition.y; }},
    {"sourcePositionVariancex", [](EmitterConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", [](EmitterConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"startColorRed", [](EmitterConfig& c) -> float& { return c.startColor.r; }},
    {"startColorGreen", [](EmitterConfig& c) -> float& { return c.startColor.g; }},
    {"startColorBlue", [](EmitterConfig& c) -> float& { return c.startColor.b; }},
    {"startColorAlpha", [](EmitterConfig& c) -> float& { return c.startColor.a; }},
    {"startColorVarianceRed", [](EmitterConfig& c) -> float& { return c.startColorVariance.r; }},
    {"startColorVarianceGreen", [](EmitterConfig& c) -> float& { return c.startColorVariance.g; }},
    {"startColorVarianceBlue", [](EmitterConfig& c) -> float& { return c.startColorVariance.b; }},
    {"startColorVarianceAlpha", [](EmitterConfig& c) -> float& { return c.startColorVariance.a; }},
    {"finishColorRed", [](EmitterConfig& c) -> float& { return c.finishColor.r; }},
    {"finishColorGreen", [](EmitterConfig& c) -> float& { return c.finishColor.g; }},
    {"finishColorBlue", [](EmitterConfig& c) -> float& { return c.finishColor.b; }},
    {"finishColorAlpha", [](EmitterConfig& c) -> float& { return c.finishColor.a; }},
    {"finishColorVarianceRed", [](EmitterConfig& c) -> float& { return c.finishColorVariance.r; }},
    {"finishColorVarianceGreen", [](EmitterConfig& c) -> float& { return c.finishColorVariance.g; }},
    {"finishColorVarianceBlue", [](EmitterConfig& c) -> float& { return c.finishColorVariance.b; }},
    {"finishColorVarianceAlpha", [](EmitterConfig& c) -> float& { return c.finishColorVariance.a; }},
    {"maxRadius", [](EmitterConfig& c) -> float& { return c.maxRadius; }},
    {"maxRadiusVariance", [](EmitterConfig& c) -> float& { return c.maxRadiusVariance; }},
    {"minRadius", [](EmitterConfig& c) -> float& { return c.minRadius; }},
    {"minRadiusVariance", [](EmitterConfig& c) -> float& { return c.minRadiusVariance; }},
    {"rotatePerSecond", [](EmitterConfig& c) -> float& { return c.rotatePerSecond; }},
    {"rotatePerSecondVariance", [](EmitterConfig& c) -> float& { return c.rotatePerSecondVariance; }},
};

// Reasons come back as text so the caller logs exactly one line.
struct Failure {
    // Worded to follow the file's name and a colon in the log. Where a helper returns an optional
    // Failure, an empty one means success.
    std::string reason;
};

// Returns a view into the same characters, so the source must outlive it. "\n 0.5 " gives "0.5",
// and text of nothing but whitespace gives an empty view.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A <real> or <integer> value. Exports sometimes leave the element empty,
// which the tool itself reads as 0.
std::optional<double> numberOf(const pugi::xml_node& value) {
    const std::string_view tag = value.name();
    // The element's type counts, not just its text: a number inside a <string> is refused.
    if (tag != "real" && tag != "integer") return std::nullopt;
    const std::string_view text = trimmed(value.child_value());
    if (text.empty()) return 0.0;
    double number = 0.0;
    // from_chars takes no leading whitespace, hence the trimming, and ignores the locale, so the
    // decimal sign is a point everywhere.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" fails instead of reading as 12. from_chars also
    // accepts "inf" and "nan", which the finite test turns away before they can reach the
    // simulation.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

// Reads a whole number between `lo` and `hi`, both included. On failure `out` keeps its old value.
std::optional<Failure> readInteger(const pugi::xml_node& value, std::string_view key, int lo, int hi,
                                   int& out) {
    const auto number = numberOf(value);
    if (!number) return Failure{"'" + std::string(key) + "' is not a number"};
    // Compared as a double before the cast, since converting a double that does not fit an int is
    // undefined. The cast then drops any fraction: 12.7 is stored as 12.
    if (*number < lo || *number > hi) return Failure{"'" + std::string(key) + "' is out of range"};
    out = int(*number);
    return std::nullopt;
}

// Stores one pair. The table of floats is tried first, then the keys that need a range, a type of
// their own or later work. `sawMaxParticles` and `emissionRate` carry out what readDict can settle
// only after the last pair.
std::optional<Failure> readEntry(EmitterConfig& config, std::string_view key, const pugi::xml_node& value,
                                 bool& sawMaxParticles, float& emissionRate) {
    const std::string_view tag = value.name();
    // Each pair is stored as it comes, so if a file holds both spellings of a variance, or repeats
    // a key, the later one wins.
    for (const FloatKey& entry : kFloatKeys) {
        if (entry.key != key) continue;
        const auto number = numberOf(value);
        if (!number) return Failure{"'" + std::string(key) + "' is not a number"};
        entry.field(config) = float(*number);
        return std::nullopt;
    }
    if (key == "maxParticles") {
        sawMaxParticles = true;
        // Zero is accepted and still counts as having given the key; a number above the limit
        // fails the file rather than being cut down to it.
        return readInteger(value, key, 0, kMaxParticlesLimit, config.maxParticles);
    }
    if (key == "emitterType") {
        int type = 0;
        if (auto failure = readInteger(value, key, 0, 1, type)) return failure;
        // The range check has left only 0 and 1 to cast.
        config.type = EmitterType(type);
        return std::nullopt;
    }
    if (key == "blendFuncSource") return readInteger(value, key, 0, 0xffff, config.blendSource);
    if (key == "blendFuncDestination") return readInteger(value, key, 0, 0xffff, config.blendDestination);
    if (key == "emissionRate") {
        const auto number = numberOf(value);
        // Zero passes here and is later treated like an absent rate; a negative number fails the
        // file.
        if (!number || *number < 0) return Failure{"'emissionRate' is not a rate"};
        // Not written to the config yet: the final rate may depend on the lifespan and the pool
        // size, which can come later in the file.
        emissionRate = float(*number);
        return std::nullopt;
    }
    if (key == "textureFileName" || key == "textureImageData") {
        if (tag != "string") return Failure{"'" + std::string(key) + "' is not a string"};
        if (key == "textureFileName") {
            config.textureFileName = trimmed(value.child_value());
        } else {
            auto image = decodeEmbeddedTexture(value.child_value());
            // A picture that cannot be decoded fails the whole file, not just its texture.
            if (!image) return Failure{"'textureImageData' is not an embedded image"};
            config.textureImage = std::move(*image);
        }
        return std::nullopt;
    }
    // Reported as success whatever the value's type. A nested <array> or <dict> is passed over
    // whole, because the walk counts it as one value.
    return std::nullopt;  // keys of other tools and versions
}

// Walks the dictionary's children, where a <key> and its value are siblings rather than nested,
// then settles the emission rate. `config` may be partly filled when a Failure comes back.
std::optional<Failure> readDict(const pugi::xml_document& document, EmitterConfig& config) {
    const pugi::xml_node dict = document.child("plist").child("dict");
    if (!dict) return Failure{"no <plist><dict>"};
    bool sawMaxParticles = false;
    float emissionRate = 0.0f;
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling()) {
        // Steps over nodes that are not elements, such as text or comments between the entries.
        if (key.type() != pugi::node_element) continue;
        if (std::string_view(key.name()) != "key") return Failure{"<dict> entry without <key>"};
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        // Another <key> straight after this one means the value was left out. Taking it as the
        // value would shift every later pair by one.
        if (!value || std::string_view(value.name()) == "key") {
            return Failure{"key '" + std::string(key.child_value()) + "' has no value"};
        }
        if (auto failure = readEntry(config, key.child_value(), value, sawMaxParticles, emissionRate)) {
            return failure;
        }
        // Moves the loop's cursor onto the value, so that its step lands on the next <key>.
        // Otherwise the value itself would be taken for an entry and fail the test for <key>.
        key = value;
    }
    if (!sawMaxParticles) return Failure{"no 'maxParticles'"};
    // Without a rate of its own, the emitter keeps its pool just full.
    if (emissionRate > 0.0f) {
        config.emissionRate = emissionRate;
    } else if (config.lifespan > 0.0f) {
        // As many are born in one lifespan as the pool holds: 100 particles living 2 seconds give
        // 50 a second.
        config.emissionRate = float(config.maxParticles) / config.lifespan;
    } else {
        // With no lifespan to divide by, the rate is zero.
        config.emissionRate = 0.0f;
    }
    return std::nullopt;
}

}  // namespace

// Parses text already in memory; `name` serves for the log line and the config's name and is not
// opened as a file.
EmitterConfig parseEmitterConfig(std::string_view text, std::string_view name) {
    EmitterConfig config;
    config.name = name;
    pugi::xml_document document;
    // The length is passed along, so the text needs no terminating zero. load_buffer works on its
    // own copy and leaves the caller's text unchanged.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    std::optional<Failure> failure;
    if (!parsed) {
        failure = Failure{std::string("not XML (") + parsed.description() + ")"};
    } else {
        failure = readDict(document, config);
    }
    if (failure) {
        engine::logLine("particles: cannot use '" + std::string(name) + "': " + failure->reason);
        // Starts afresh rather than returning `config`, which may hold the fields read before the
        // failure.
        EmitterConfig empty;
        empty.name = name;
        return empty;
    }
    // Set last, once the XML and each entry have been accepted.
    config.valid = true;
    return config;
}

EmitterConfig loadEmitterConfig(const std::filesystem::path& file) {
    std::string text;
    // Folders and devices fail here as well as missing files. An empty file does read, and is then
    // turned down by the parser as not XML.
    if (engine::readFileBytes(file.string(), text) != engine::FileRead::Read) {
        engine::logLine("particles: cannot open '" + file.string() + "'");
        EmitterConfig empty;
        empty.name = file.string();
        return empty;
    }
    return parseEmitterConfig(text, file.string());
}

}  // namespace engine::particles
