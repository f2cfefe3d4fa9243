/*
 * Turns one particle entry into property-list text and draws the small textures such lists use. A
 * named look supplies the defaults, the entry's options replace most of them, and the results are
 * formatted as text, gathered in sorted maps and written out key by key, so the same entry gives
 * the same text. The texture is drawn from its shape name alone and shares no state with the list.
 * Both public functions throw on a name they do not know.
 */
#include "tools/assetgen/particle_plist.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>

namespace morvane::assets {

namespace {

// Defaults of each look; the entry's options override them.
struct Look {
  // The rows of the table fill these by position, and as they are all doubles a swapped pair would
  // still compile. speedVariance and spin have no option and come from the table alone. The steady
  // looks have duration -1.
  double duration, maxParticles, angle, spread, speed, speedVariance, life, gravity, size, endSize, variance, spin;
};

// Built on the first call and kept until the program ends, so the reference particlePlist takes to
// a row stays valid.
const std::map<std::string, Look>& looks() {
  static const std::map<std::string, Look> table = {
      // A quick star burst: everything leaves at once and falls a little.
      {"burst", {0.15, 120, 90, 180, 320, 120, 1.0, -300, 34, 8, 10, 0}},
      // Celebration confetti: a wide fountain of spinning squares.
      {"confetti", {0.35, 160, 90, 55, 520, 150, 1.8, -520, 22, 18, 220, 360}},
      // A thin steady stream (the laser), aimed by angle, speed and life.
      {"beam", {-1, 80, 270, 2, 500, 20, 0.5, 0, 18, 6, 2, 0}},
      // A steady spray mist that widens and fades.
      {"mist", {-1, 100, 200, 18, 220, 60, 0.6, -60, 14, 42, 4, 0}},
  };
  return table;
}

// Six significant digits without trailing zeros: 160 / 1.8 gives 88.8889 and 1.0 gives 1. The
// decimal point follows the C locale, which is a dot unless the program changes it.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

}  // namespace

std::string particlePlist(const ParticleAsset& particles) {
  // at() throws std::out_of_range for an unknown look, before any text is built.
  const Look& look = looks().at(particles.look);
  const Params& p = particles.params;
  // These two are read first because the emission rate is their quotient: a beam with its defaults
  // has 80 / 0.5 = 160 particles a second. The lifespan variance is a fifth of life, so it follows
  // an override too.
  double life = p.number("life", look.life), maxParticles = p.number("max", look.maxParticles);
  double size = p.number("size", look.size), variance = p.number("var", look.variance);
  // Dividing by 255.0 keeps the fraction, so 51 becomes 0.2; whole-number division would give 0
  // for every value below 255.
  auto channel = [](std::uint8_t value) { return value / 255.0; };
  // Keys in the order the particle designer writes them (alphabetical).
  std::map<std::string, std::string> reals = {
      {"angle", number(p.number("angle", look.angle))},
      {"angleVariance", number(p.number("spread", look.spread))},
      {"duration", number(p.number("duration", look.duration))},
      {"emissionRate", number(maxParticles / life)},
      {"emitterType", "0"},
      {"finishColorAlpha", number(channel(particles.endColour.a))},
      {"finishColorBlue", number(channel(particles.endColour.b))},
      {"finishColorGreen", number(channel(particles.endColour.g))},
      {"finishColorRed", number(channel(particles.endColour.r))},
      {"finishColorVarianceAlpha", "0"},
      {"finishColorVarianceBlue", "0"},
      {"finishColorVarianceGreen", "0"},
      {"finishColorVarianceRed", "0"},
      {"finishParticleSize", number(p.number("end-size", look.endSize))},
      {"finishParticleSizeVariance", "0"},
      {"gravityx", "0"},
      {"gravityy", number(p.number("gravity", look.gravity))},
      {"maxParticles", number(maxParticles)},
      {"maxRadius", "0"},
      {"maxRadiusVariance", "0"},
      {"minRadius", "0"},
      {"particleLifespan", number(life)},
      {"particleLifespanVariance", number(life * 0.2)},
      {"radialAccelVariance", "0"},
      {"radialAcceleration", "0"},
      {"rotatePerSecond", "0"},
      {"rotatePerSecondVariance", "0"},
      {"rotationEnd", number(look.spin)},
      {"rotationEndVariance", number(look.spin / 2)},
      {"rotationStart", "0"},
      {"rotationStartVariance", number(look.spin / 2)},
      {"sourcePositionVariancex", number(variance)},
      {"sourcePositionVariancey", number(variance)},
      {"sourcePositionx", "0"},
      {"sourcePositiony", "0"},
      {"speed", number(p.number("speed", look.speed))},
      {"speedVariance", number(look.speedVariance)},
      {"startColorAlpha", number(channel(particles.startColour.a))},
      {"startColorBlue", number(channel(particles.startColour.b))},
      {"startColorGreen", number(channel(particles.startColour.g))},
      {"startColorRed", number(channel(particles.startColour.r))},
      {"startColorVarianceAlpha", "0"},
      {"startColorVarianceBlue", "0.1"},
      {"startColorVarianceGreen", "0.1"},
      {"startColorVarianceRed", "0.1"},
      {"startParticleSize", number(size)},
      {"startParticleSizeVariance", number(size * 0.3)},
      {"tangentialAccelVariance", "0"},
      {"tangentialAcceleration", "0"},
  };
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  auto entry = [&](const std::string& key, const std::string& type, const std::string& value) {
    xml += "\t<key>" + key + "</key>\n\t<" + type + ">" + value + "</" + type + ">\n";
  };
  // Additive blending for light (bursts, beams), normal for solid confetti.
  bool additive = particles.look == "burst" || particles.look == "beam";
  // A second sorted map, so that the keys that are not reals fall into their alphabetical places
  // among the others instead of after them.
  std::map<std::string, std::pair<std::string, std::string>> all;
  for (const auto& [key, value] : reals) all[key] = {"real", value};
  // Chosen by the look's name, so mist blends as confetti does, and so will a new look until it is
  // added to the test above.
  all["blendFuncDestination"] = {"integer", additive ? "1" : "771"};
  all["blendFuncSource"] = {"integer", "770"};
  // Cuts at the last dot only: "a.b.plist" gives "a.b". Without a dot rfind returns npos and the
  // whole name is kept.
  all["configName"] = {"string", particles.name.substr(0, particles.name.rfind('.'))};
  // Only the name goes into the list; the picture has to be saved under this same name for a
  // reader to find it.
  all["textureFileName"] = {"string", particleTextureName(particles)};
  all["yCoordFlipped"] = {"integer", "1"};
  for (const auto& [key, typed] : all) entry(key, typed.first, typed.second);
  return xml + "</dict>\n</plist>\n";
}

Canvas particleTexture(const std::string& shape) {
  Canvas canvas(32, 32);
  // The dot's rings go from alpha 40 at radius 15 to 236 at radius 1, which fits a byte, and the
  // largest is drawn first so that the smaller ones land on it.
  const Rgba white{255, 255, 255, 255};
  if (shape == "dot") {
    // Soft edge: rings of falling alpha.
    for (int r = 15; r >= 1; --r)
      canvas.fillEllipse(16, 16, r, r, withAlpha(white, static_cast<std::uint8_t>(40 + 14 * (15 - r))));
  } else if (shape == "star") {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
      // Ten corners 36 degrees apart, even ones at radius 15 and odd ones at 6.5, make five tips.
      // The first is at (16, 31), just inside the 32 pixels.
      double a = std::numbers::pi / 2 + i * std::numbers::pi / 5, r = i % 2 == 0 ? 15 : 6.5;
      points.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
    }
    canvas.fillPolygon(points, white);
  } else if (shape == "spark") {
    // The longer, fainter streak goes down first, and the short solid core is laid over its
    // middle.
    canvas.fillCapsule({4, 16}, {28, 16}, 3, withAlpha(white, 160));
    canvas.fillCapsule({10, 16}, {22, 16}, 2, white);
  } else if (shape == "square") {
    canvas.fillRoundRect(6, 9, 26, 23, 2, white);
  } else {
    // Shape names must match exactly, so an empty one ends here too.
    throw std::invalid_argument("unknown particle texture " + shape);
  }
  return canvas;
}

}  // namespace morvane::assets
