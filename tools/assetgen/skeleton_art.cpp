#include "tools/assetgen/skeleton_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

#include "tools/assetgen/image_art.h"

namespace morvane::assets {

namespace {

using Json = nlohmann::ordered_json;

constexpr Rgba kSkin{240, 196, 160, 255};
constexpr Rgba kLine{70, 40, 30, 255};
constexpr Rgba kMouth{190, 50, 60, 255};

struct Colours {
  Rgba shirt, hair;
};

Colours coloursFor(const std::string& look) {
  if (look == "girl") return {{240, 120, 170, 255}, {90, 50, 30, 255}};
  return {{80, 140, 220, 255}, {120, 80, 40, 255}};
}

// Sizes and places of the parts, from the skeleton's size (y up, root at
// the feet).
struct Layout {
  double w, h;
  double bodyY() const { return h * 0.12; }
  double neckY() const { return h * 0.46; }  // from the body bone
  double shoulderX() const { return w * 0.33; }
  double shoulderY() const { return h * 0.42; }  // from the body bone
  double armLength() const { return h * 0.31; }
};

struct Attachment {
  std::string slot, bone, name;
  int width, height;
  double x, y;  // centre, in the bone's space
};

double rounded(double value) { return std::round(value * 10000) / 10000; }

// ---- region pictures -------------------------------------------------------

Canvas headArt(int w, int h, const std::string& look) {
  Canvas c(w, h);
  Colours colours = coloursFor(look);
  if (look == "girl") {
    c.fillEllipse(w * 0.12, h * 0.45, w * 0.12, h * 0.2, colours.hair);  // pigtails
    c.fillEllipse(w * 0.88, h * 0.45, w * 0.12, h * 0.2, colours.hair);
  }
  c.fillEllipse(w * 0.5, h * 0.58, w * 0.4, h * 0.4, colours.hair);
  c.fillEllipse(w * 0.22, h * 0.45, w * 0.07, h * 0.09, darker(kSkin, 0.08));  // ears
  c.fillEllipse(w * 0.78, h * 0.45, w * 0.07, h * 0.09, darker(kSkin, 0.08));
  c.fillEllipse(w * 0.5, h * 0.44, w * 0.3, h * 0.38, kSkin);
  c.fillEllipse(w * 0.36, h * 0.3, w * 0.05, h * 0.03, Rgba{250, 150, 150, 160});  // cheeks
  c.fillEllipse(w * 0.64, h * 0.3, w * 0.05, h * 0.03, Rgba{250, 150, 150, 160});
  return c;
}

Canvas bodyArt(int w, int h, const std::string& look) {
  Canvas c(w, h);
  Rgba shirt = coloursFor(look).shirt;
  c.fillRoundRect(1, 1, w - 1, h - 1, w * 0.25, darker(shirt, 0.3));
  c.fillRoundRect(3, 3, w - 3, h - 3, w * 0.23, shirt);
  c.fillEllipse(w / 2.0, h - 2.0, w * 0.16, h * 0.06, kSkin);  // neck opening
  drawLabel(c, look);
  return c;
}

Canvas filled(int w, int h, Rgba colour, bool round) {
  Canvas c(w, h);
  if (round) {
    c.fillEllipse(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, darker(colour, 0.25));
    c.fillEllipse(w / 2.0, h / 2.0, w / 2.0 - 3, h / 2.0 - 3, colour);
  } else {
    c.fillRoundRect(1, 1, w - 1, h - 1, w * 0.45, darker(colour, 0.25));
    c.fillRoundRect(3, 3, w - 3, h - 3, w * 0.42, colour);
  }
  return c;
}

Canvas eyeArt(int w, int h, bool open) {
  Canvas c(w, h);
  if (open) {
    c.fillEllipse(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, Rgba{255, 255, 255, 255});
    c.fillEllipse(w / 2.0, h / 2.0, w * 0.26, h * 0.38, Rgba{40, 30, 30, 255});
    c.fillEllipse(w * 0.42, h * 0.6, w * 0.08, h * 0.1, Rgba{255, 255, 255, 255});
  } else {
    c.fillCapsule({w * 0.1, h * 0.45}, {w * 0.9, h * 0.45}, std::max(1.5, h * 0.12), kLine);
  }
  return c;
}

// Mouth shapes: an arc bending up (smile) or down (sad), an open mouth, a
// flat line, and a small round "oh".
Canvas mouthArt(int w, int h, const std::string& kind) {
  Canvas c(w, h);
  double thick = std::max(1.5, h * 0.12);
  if (kind == "smile" || kind == "sad") {
    double bend = kind == "smile" ? 1 : -1;
    Point previous{};
    for (int i = 0; i <= 12; ++i) {
      double t = i / 12.0, x = w * (0.1 + 0.8 * t);
      double y = h * 0.5 - bend * h * 0.3 * std::sin(std::numbers::pi * t) + bend * h * 0.12;
      if (i > 0) c.fillCapsule(previous, {x, y}, thick, kMouth);
      previous = {x, y};
    }
  } else if (kind == "open") {
    c.fillEllipse(w / 2.0, h / 2.0, w * 0.35, h * 0.42, Rgba{120, 20, 30, 255});
    c.fillEllipse(w / 2.0, h * 0.3, w * 0.2, h * 0.15, Rgba{240, 110, 120, 255});
  } else if (kind == "oh") {
    c.strokeEllipse(w / 2.0, h / 2.0, h * 0.3, h * 0.36, thick, kMouth);
  } else {
    c.fillCapsule({w * 0.2, h * 0.5}, {w * 0.8, h * 0.5}, thick, kMouth);
  }
  return c;
}

// ---- animations -----------------------------------------------------------

// Keys of one animation, with times given as fractions of its duration.
class AnimationBuilder {
 public:
  explicit AnimationBuilder(double seconds) : seconds_(seconds) {}

  void rotate(const std::string& bone, const std::vector<std::pair<double, double>>& keys) {
    for (auto [t, angle] : keys) bones_[bone]["rotate"].push_back({{"time", time(t)}, {"angle", rounded(angle)}});
  }
  void translate(const std::string& bone, const std::vector<std::array<double, 3>>& keys) {
    for (auto [t, x, y] : keys)
      bones_[bone]["translate"].push_back({{"time", time(t)}, {"x", rounded(x)}, {"y", rounded(y)}});
  }
  void scale(const std::string& bone, const std::vector<std::array<double, 3>>& keys) {
    for (auto [t, x, y] : keys)
      bones_[bone]["scale"].push_back({{"time", time(t)}, {"x", rounded(x)}, {"y", rounded(y)}});
  }
  // An empty name hides the slot.
  void attach(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    for (const auto& [t, name] : keys) {
      Json key = {{"time", time(t)}, {"name", nullptr}};
      if (!name.empty()) key["name"] = name;
      slots_[slot]["attachment"].push_back(key);
    }
  }
  void colour(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    for (const auto& [t, value] : keys) slots_[slot]["color"].push_back({{"time", time(t)}, {"color", value}});
  }
  void mouth(const std::string& kind) { attach("mouth", {{0, "mouth_" + kind}, {1, "mouth_" + kind}}); }
  void eyesShut(double from, double to) {
    for (const char* eye : {"eye_l", "eye_r"}) attach(eye, {{0, "eye"}, {from, "eye_closed"}, {to, "eye"}, {1, "eye"}});
  }
  void blink(double at) { eyesShut(at, at + 0.06); }
  void look(double dx, double dy) {
    for (const char* eye : {"eye_l", "eye_r"})
      translate(eye, {{{0, 0, 0}}, {{0.15, dx, dy}}, {{0.85, dx, dy}}, {{1, 0, 0}}});
  }
  void tint(const std::string& value) {
    colour("head", {{0, "ffffffff"}, {0.2, value}, {0.8, value}, {1, "ffffffff"}});
  }
  void breathe(double amount) { scale("body", {{{0, 1, 1}}, {{0.5, 1, 1 + amount}}, {{1, 1, 1}}}); }

  Json build() const {
    Json animation = Json::object();
    if (!bones_.empty()) animation["bones"] = bones_;
    if (!slots_.empty()) animation["slots"] = slots_;
    return animation;
  }

 private:
  double time(double fraction) const { return rounded(fraction * seconds_); }
  double seconds_;
  Json bones_ = Json::object(), slots_ = Json::object();
};

// Every motion ends back at the setup pose and keys its last change at
// exactly its duration, so the runtime's end time is the listed length.
void addMotion(AnimationBuilder& a, const std::string& motion, const Layout& layout) {
  double unit = layout.h / 560;  // motions are tuned for a 560-unit patient
  auto shake = [&](const std::string& bone, double angle, int times) {
    std::vector<std::pair<double, double>> keys{{0, 0}};
    for (int i = 1; i <= times * 2; ++i) keys.push_back({i / (times * 2.0 + 1), i % 2 ? -angle : angle});
    keys.push_back({1, 0});
    a.rotate(bone, keys);
  };
  if (motion == "idle-happy") {
    a.breathe(0.03);
    a.rotate("head", {{0, 0}, {0.5, 3}, {1, 0}});
    a.blink(0.45);
    a.mouth("smile");
  } else if (motion == "idle-angry") {
    a.breathe(0.03);
    a.blink(0.6);
    a.mouth("flat");
    a.colour("head", {{0, "ffc8c8ff"}, {1, "ffc8c8ff"}});
  } else if (motion == "idle-oh") {
    a.breathe(0.03);
    a.blink(0.4);
    a.mouth("oh");
  } else if (motion == "idle-sad") {
    a.breathe(0.02);
    a.rotate("head", {{0, -6}, {0.5, -8}, {1, -6}});
    a.blink(0.5);
    a.mouth("sad");
    a.colour("head", {{0, "d8e4ffff"}, {1, "d8e4ffff"}});
  } else if (motion == "idle-weird") {
    a.rotate("head", {{0, 0}, {0.33, 8}, {0.66, -8}, {1, 0}});
    a.mouth("open");
    a.translate("eye_l", {{{0, 0, 0}}, {{0.5, 4 * unit, 3 * unit}}, {{1, 0, 0}}});
    a.translate("eye_r", {{{0, 0, 0}}, {{0.5, -4 * unit, -3 * unit}}, {{1, 0, 0}}});
  } else if (motion == "happy") {
    a.translate("body", {{{0, 0, 0}}, {{0.25, 0, 20 * unit}}, {{0.5, 0, 0}}, {{0.75, 0, 20 * unit}}, {{1, 0, 0}}});
    a.rotate("arm_l", {{0, 0}, {0.5, -50}, {1, 0}});
    a.rotate("arm_r", {{0, 0}, {0.5, 50}, {1, 0}});
    a.attach("mouth", {{0, "mouth_smile"}, {0.25, "mouth_open"}, {0.75, "mouth_smile"}, {1, "mouth_smile"}});
  } else if (motion == "angry") {
    shake("head", 6, 3);
    a.tint("ffa0a0ff");
    a.mouth("flat");
    a.rotate("arm_l", {{0, 0}, {0.5, 20}, {1, 0}});
    a.rotate("arm_r", {{0, 0}, {0.5, -20}, {1, 0}});
  } else if (motion == "oh") {
    a.translate("head", {{{0, 0, 0}}, {{0.3, 0, 10 * unit}}, {{0.8, 0, 10 * unit}}, {{1, 0, 0}}});
    a.mouth("oh");
    for (const char* eye : {"eye_l", "eye_r"})
      a.scale(eye, {{{0, 1, 1}}, {{0.3, 1.3, 1.3}}, {{0.8, 1.3, 1.3}}, {{1, 1, 1}}});
  } else if (motion == "sad") {
    a.rotate("head", {{0, 0}, {0.3, -12}, {0.8, -12}, {1, 0}});
    a.mouth("sad");
    a.tint("c8d8ffff");
    a.translate("head", {{{0, 0, 0}}, {{0.3, 0, -8 * unit}}, {{0.8, 0, -8 * unit}}, {{1, 0, 0}}});
  } else if (motion == "weird") {
    a.rotate("head", {{0, 0}, {0.25, 15}, {0.75, -15}, {1, 0}});
    a.attach("mouth", {{0, "mouth_open"}, {0.5, "mouth_oh"}, {1, "mouth_open"}});
    a.translate("eye_l", {{{0, 0, 0}}, {{0.5, -5 * unit, 4 * unit}}, {{1, 0, 0}}});
    a.translate("eye_r", {{{0, 0, 0}}, {{0.5, 5 * unit, -4 * unit}}, {{1, 0, 0}}});
  } else if (motion == "pain") {
    a.eyesShut(0.05, 0.85);
    a.mouth("open");
    a.tint("ffc0c0ff");
    a.translate("body", {{{0, 0, 0}},
                         {{0.2, 4 * unit, 0}},
                         {{0.4, -4 * unit, 0}},
                         {{0.6, 4 * unit, 0}},
                         {{0.8, -4 * unit, 0}},
                         {{1, 0, 0}}});
    a.rotate("arm_l", {{0, 0}, {0.4, -30}, {1, 0}});
    a.rotate("arm_r", {{0, 0}, {0.4, 30}, {1, 0}});
  } else if (motion == "look-left" || motion == "look-right") {
    double side = motion == "look-left" ? -1 : 1;
    a.look(side * 6 * unit, 0);
    a.rotate("head", {{0, 0}, {0.15, -side * 8}, {0.85, -side * 8}, {1, 0}});
  } else if (motion == "look-down") {
    a.look(0, -5 * unit);
    a.translate("head", {{{0, 0, 0}}, {{0.15, 0, -6 * unit}}, {{0.85, 0, -6 * unit}}, {{1, 0, 0}}});
  } else if (motion == "no") {
    shake("head", 10, 2);
    a.mouth("flat");
  } else if (motion == "laugh") {
    a.mouth("open");
    a.eyesShut(0.05, 0.95);
    std::vector<std::array<double, 3>> keys{{0, 0, 0}};
    for (int i = 1; i <= 11; ++i) keys.push_back({i / 12.0, 0, i % 2 ? 8 * unit : 0});
    keys.push_back({1, 0, 0});
    a.translate("body", keys);
  } else if (motion == "smile") {
    a.mouth("smile");
    a.rotate("head", {{0, 0}, {0.3, 6}, {0.7, 6}, {1, 0}});
    for (const char* eye : {"eye_l", "eye_r"})
      a.scale(eye, {{{0, 1, 1}}, {{0.3, 1, 0.6}}, {{0.7, 1, 0.6}}, {{1, 1, 1}}});
  } else if (motion == "random") {
    for (const char* eye : {"eye_l", "eye_r"})
      a.translate(eye, {{{0, 0, 0}},
                        {{0.2, -6 * unit, 0}},
                        {{0.45, -6 * unit, 0}},
                        {{0.55, 6 * unit, 0}},
                        {{0.8, 6 * unit, 0}},
                        {{1, 0, 0}}});
    a.attach("mouth", {{0, "mouth_smile"}, {0.5, "mouth_oh"}, {0.8, "mouth_smile"}, {1, "mouth_smile"}});
  } else if (motion == "front-hands") {
    // Only the hands show, so this copy of the patient can be drawn in
    // front of the table while another copy behind it pulls the faces.
    for (const char* slot : {"body", "head", "eye_l", "eye_r", "mouth", "arm_l", "arm_r", "L_slive", "R_slive"})
      a.attach(slot, {{0, ""}});
    a.rotate("hand_l", {{0, 0}, {0.5, 6}, {1, 0}});
    a.rotate("hand_r", {{0, 0}, {0.5, -6}, {1, 0}});
  }
}

// ---- atlas -----------------------------------------------------------------

struct Region {
  std::string name;
  Canvas art;
  int x = 0, y = 0;  // top-left corner on the page, y down
};

// Shelf packing, tallest first, 2 pixels apart; the page grows in powers of two.
Canvas pack(std::vector<Region>& regions) {
  std::vector<Region*> order;
  for (auto& region : regions) order.push_back(&region);
  std::stable_sort(order.begin(), order.end(), [](Region* a, Region* b) { return a->art.height() > b->art.height(); });
  int pageWidth = 512, x = 2, y = 2, shelf = 0;
  for (Region* region : order) {
    pageWidth = std::max(pageWidth, region->art.width() + 4);
  }
  for (Region* region : order) {
    if (x + region->art.width() + 2 > pageWidth) x = 2, y += shelf + 2, shelf = 0;
    region->x = x, region->y = y;
    x += region->art.width() + 2;
    shelf = std::max(shelf, region->art.height());
  }
  int pageHeight = 64;
  while (pageHeight < y + shelf + 2) pageHeight *= 2;
  Canvas page(pageWidth, pageHeight);
  for (const auto& region : regions) page.blit(region.art, region.x, pageHeight - region.y - region.art.height());
  return page;
}

std::string atlasText(const std::string& pageName, const Canvas& page, const std::vector<Region>& regions) {
  std::string text = "\n" + pageName + "\nsize: " + std::to_string(page.width()) + "," + std::to_string(page.height()) +
                     "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
  for (const auto& region : regions) {
    std::string w = std::to_string(region.art.width()), h = std::to_string(region.art.height());
    text += region.name + "\n  rotate: false\n  xy: " + std::to_string(region.x) + ", " + std::to_string(region.y) +
            "\n  size: " + w + ", " + h + "\n  orig: " + w + ", " + h + "\n  offset: 0, 0\n  index: -1\n";
  }
  return text;
}

}  // namespace

SkeletonFiles buildSkeleton(const SkeletonAsset& skeleton) {
  Layout layout{static_cast<double>(skeleton.width), static_cast<double>(skeleton.height)};
  double w = layout.w, h = layout.h;
  auto px = [](double value) { return std::max(4, static_cast<int>(std::lround(value))); };

  int headW = px(w * 0.62), headH = px(h * 0.36), bodyW = px(w * 0.55), bodyH = px(h * 0.45);
  int armW = px(w * 0.13), armH = px(h * 0.32), sleeveW = px(w * 0.16), sleeveH = px(h * 0.16);
  int handW = px(w * 0.16), handH = px(h * 0.09), eyeW = px(w * 0.09), eyeH = px(h * 0.05);
  int mouthW = px(w * 0.18), mouthH = px(h * 0.06);
  Rgba shirt = coloursFor(skeleton.look).shirt;

  std::vector<Region> regions;
  regions.push_back({"head", headArt(headW, headH, skeleton.look)});
  regions.push_back({"body", bodyArt(bodyW, bodyH, skeleton.look)});
  regions.push_back({"arm", filled(armW, armH, kSkin, false)});
  regions.push_back({"sleeve", filled(sleeveW, sleeveH, darker(shirt, 0.1), false)});
  regions.push_back({"hand", filled(handW, handH, kSkin, true)});
  regions.push_back({"eye", eyeArt(eyeW, eyeH, true)});
  regions.push_back({"eye_closed", eyeArt(eyeW, eyeH, false)});
  for (const char* kind : {"smile", "sad", "open", "flat", "oh"})
    regions.push_back({std::string("mouth_") + kind, mouthArt(mouthW, mouthH, kind)});

  Json json;
  json["skeleton"] = {{"spine", "3.8.99"}, {"width", w}, {"height", h}};
  auto bone = [](const std::string& name, const std::string& parent, double x, double y) {
    return Json{{"name", name}, {"parent", parent}, {"x", rounded(x)}, {"y", rounded(y)}};
  };
  json["bones"] = Json::array({
      Json{{"name", "root"}},
      bone("body", "root", 0, layout.bodyY()),
      bone("head", "body", 0, layout.neckY()),
      bone("eye_l", "head", -w * 0.1, h * 0.2),
      bone("eye_r", "head", w * 0.1, h * 0.2),
      bone("mouth", "head", 0, h * 0.09),
      bone("arm_l", "body", -layout.shoulderX(), layout.shoulderY()),
      bone("hand_l", "arm_l", 0, -layout.armLength()),
      bone("arm_r", "body", layout.shoulderX(), layout.shoulderY()),
      bone("hand_r", "arm_r", 0, -layout.armLength()),
  });

  // Slot order is draw order: arms behind the body, face on top.
  std::vector<Attachment> parts = {
      {"arm_l", "arm_l", "arm", armW, armH, 0, -h * 0.15},
      {"L_slive", "arm_l", "sleeve", sleeveW, sleeveH, 0, -h * 0.06},
      {"hand_l", "hand_l", "hand", handW, handH, 0, 0},
      {"arm_r", "arm_r", "arm", armW, armH, 0, -h * 0.15},
      {"R_slive", "arm_r", "sleeve", sleeveW, sleeveH, 0, -h * 0.06},
      {"hand_r", "hand_r", "hand", handW, handH, 0, 0},
      {"body", "body", "body", bodyW, bodyH, 0, h * 0.22},
      {"head", "head", "head", headW, headH, 0, h * 0.17},
      {"eye_l", "eye_l", "eye", eyeW, eyeH, 0, 0},
      {"eye_r", "eye_r", "eye", eyeW, eyeH, 0, 0},
      {"mouth", "mouth", "mouth_smile", mouthW, mouthH, 0, 0},
  };
  Json slots = Json::array(), skin = Json::object();
  auto region = [](const std::string& name, int width, int height, double x, double y) {
    return Json{{"x", rounded(x)}, {"y", rounded(y)}, {"width", width}, {"height", height}, {"path", name}};
  };
  for (const auto& part : parts) {
    slots.push_back({{"name", part.slot}, {"bone", part.bone}, {"attachment", part.name}, {"color", "ffffffff"}});
    skin[part.slot][part.name] = region(part.name, part.width, part.height, part.x, part.y);
  }
  for (const char* eye : {"eye_l", "eye_r"}) skin[eye]["eye_closed"] = region("eye_closed", eyeW, eyeH, 0, 0);
  for (const char* kind : {"sad", "open", "flat", "oh"})
    skin["mouth"][std::string("mouth_") + kind] = region(std::string("mouth_") + kind, mouthW, mouthH, 0, 0);
  json["slots"] = slots;
  json["skins"] = Json::array({Json{{"name", "default"}, {"attachments", skin}}});

  Json animations = Json::object();
  for (const auto& animation : skeleton.animations) {
    AnimationBuilder builder(animation.seconds);
    addMotion(builder, animation.motion, layout);
    // A key at the very end makes the duration the listed one for every motion.
    builder.rotate("root", {{0, 0}, {1, 0}});
    animations[animation.name] = builder.build();
  }
  json["animations"] = animations;

  Canvas page = pack(regions);
  std::string atlas = atlasText(skeletonPageName(skeleton.name), page, regions);
  return {json.dump(1) + "\n", atlas, std::move(page)};
}

}  // namespace morvane::assets
