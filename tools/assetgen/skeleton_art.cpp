#include "tools/assetgen/skeleton_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

#include "tools/assetgen/drawings/people.h"

namespace morvane::assets {

namespace {

using Json = nlohmann::ordered_json;

// Sizes and places of the parts, in the skeleton's units (y up, root at the
// feet). The head keeps its size whatever the height: a taller skeleton is a
// patient standing taller behind the table, with the head at the top.
struct Layout {
  double w, h;
  double u() const { return w / 300; }
  double headW() const { return 270 * u(); }
  double headH() const { return 250 * u(); }
  double neckY() const { return h - 240 * u(); }  // the head turns about the neck
  double headAbove() const { return 111 * u(); }  // the head's centre above the neck
  double hipY() const { return std::min(h * 0.22, 130 * u()); }
  double bodyW() const { return 210 * u(); }
  double bodyTop() const { return neckY() + 30 * u(); }
  double shoulderX() const { return 94 * u(); }
  double shoulderY() const { return bodyTop() - 42 * u() - hipY(); }  // from the body bone
  double armLength() const { return std::min(170 * u(), 0.8 * (bodyTop() - hipY())); }
  // The shirt is drawn down to 230 below its top at most; below it the
  // trousers (a strip whose picture is the same all the way down, so the
  // atlas holds a few rows of it) reach the shoes.
  double shirtH() const { return std::min(bodyTop() - hipY(), 230 * u()); }
  double shoeH() const { return 40 * u(); }
};

struct Attachment {
  std::string slot, bone, name;
  int width, height;
  double x, y;        // centre, in the bone's space
  double scaleX = 1;  // -1 mirrors a piece drawn for the left side
};

double rounded(double value) { return std::round(value * 10000) / 10000; }

// What the face shows: one piece of each kind (drawings/people.h).
struct Face {
  std::string eyes = "eye", brows = "brow", mouth = "mouth-smile";
  bool tears = false;
};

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
  // The face from each time on until the next (times in order, the first 0);
  // the last face holds to the end, so every face slot is keyed in every
  // animation and none keeps a piece from the one before.
  void faces(const std::vector<std::pair<double, Face>>& keys) {
    std::vector<std::pair<double, std::string>> eyes, brows, mouth, tears;
    for (const auto& [t, face] : keys) {
      eyes.push_back({t, face.eyes});
      brows.push_back({t, face.brows});
      mouth.push_back({t, face.mouth});
      tears.push_back({t, face.tears ? kTearsPiece : ""});  // both eyes' streams
    }
    for (auto* list : {&eyes, &brows, &mouth, &tears}) list->push_back({1, list->back().second});
    for (const char* slot : {"eye_l", "eye_r"}) attach(slot, eyes);
    for (const char* slot : {"brow_l", "brow_r"}) attach(slot, brows);
    attach("mouth", mouth);
    for (const char* slot : {"tears_l", "tears_r"}) attach(slot, tears);
  }
  void face(const Face& f) { faces({{0, f}}); }
  // A face with a blink at `at`.
  void blinking(const Face& f, double at) {
    Face shut = f;
    shut.eyes = "eye-happy";
    faces({{0, f}, {at, shut}, {at + 0.06, f}});
  }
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

// The moods, as faces.
const Face kHappy{"eye", "brow", "mouth-smile"};
const Face kGlad{"eye-happy", "brow", "mouth-grin"};  // laughing, relieved
const Face kSad{"eye", "brow-sad", "mouth-sad"};
const Face kTearful{"eye", "brow-sad", "mouth-sad", true};  // sad and crying quietly
const Face kCross{"eye", "brow-cross", "mouth-flat"};
const Face kScared{"eye-wide", "brow-up", "mouth-oh"};
const Face kNervous{"eye-wide", "brow-sad", "mouth-wobble"};
const Face kCrying{"eye-shut", "brow-sad", "mouth-wail", true};
const Face kCalm{"eye", "brow", "mouth-flat"};

// Every motion ends back at the setup pose and keys its last change at
// exactly its duration, so the runtime's end time is the listed length.
void addMotion(AnimationBuilder& a, const std::string& motion, const Layout& layout) {
  double unit = layout.u();  // motions are tuned for a 300-unit-wide patient
  auto shake = [&](const std::string& bone, double angle, int times) {
    std::vector<std::pair<double, double>> keys{{0, 0}};
    for (int i = 1; i <= times * 2; ++i) keys.push_back({i / (times * 2.0 + 1), i % 2 ? -angle : angle});
    keys.push_back({1, 0});
    a.rotate(bone, keys);
  };
  if (motion == "idle-happy") {
    a.breathe(0.02);
    a.rotate("head", {{0, 0}, {0.5, 3}, {1, 0}});
    a.blinking(kHappy, 0.45);
  } else if (motion == "idle-angry") {
    a.breathe(0.02);
    a.blinking(kCross, 0.6);
    a.colour("head", {{0, "ffe4e4ff"}, {1, "ffe4e4ff"}});
  } else if (motion == "idle-oh") {
    a.breathe(0.03);
    a.blinking(kScared, 0.4);
  } else if (motion == "idle-sad") {
    a.breathe(0.02);
    a.rotate("head", {{0, -6}, {0.5, -8}, {1, -6}});
    a.blinking(kTearful, 0.5);
    // Sad is a touch cooler, never darker: the slot's colour multiplies the
    // skin, and a deeper tint turns it grey-brown, which reads as dirt.
    a.colour("head", {{0, "f4f7ffff"}, {1, "f4f7ffff"}});
  } else if (motion == "idle-weird") {
    a.rotate("head", {{0, 0}, {0.33, 6}, {0.66, -6}, {1, 0}});
    a.face(kNervous);
    a.translate("eye_l", {{{0, 0, 0}}, {{0.5, 4 * unit, 3 * unit}}, {{1, 0, 0}}});
    a.translate("eye_r", {{{0, 0, 0}}, {{0.5, -4 * unit, -3 * unit}}, {{1, 0, 0}}});
  } else if (motion == "happy") {
    // A sigh of relief first, then a jump for joy with both arms up. The
    // levels stand the patient near the screen's right edge, which an arm
    // swung up sideways would pass: each arm comes up in front instead,
    // seen shortened while it passes the level of the shoulder.
    a.translate("body", {{{0, 0, 0}}, {{0.2, 0, -6 * unit}}, {{0.45, 0, 24 * unit}}, {{0.65, 0, 0}},
                         {{0.85, 0, 18 * unit}}, {{1, 0, 0}}});
    // (fraction of the lift, angle, length) on the way up; down is the same backwards.
    constexpr std::array<std::array<double, 3>, 7> kLift{
        {{0, 0, 1}, {0.15, 20, 0.5}, {0.3, 50, 0.36}, {0.5, 80, 0.33}, {0.7, 115, 0.32}, {0.85, 140, 0.45}, {1, 165, 1}}};
    for (auto [bone, side] : {std::pair{"arm_l", -1.0}, std::pair{"arm_r", 1.0}}) {
      std::vector<std::pair<double, double>> turns;
      std::vector<std::array<double, 3>> lengths;
      auto key = [&](double t, const std::array<double, 3>& k) {
        turns.push_back({t, side * k[1]});
        lengths.push_back({t, 1, k[2]});
      };
      for (const auto& k : kLift) key(0.3 + 0.2 * k[0], k);       // up from 0.3 to 0.5
      for (auto k = kLift.rbegin(); k != kLift.rend(); ++k) key(0.85 + 0.15 * (1 - (*k)[0]), *k);  // down by 1.0
      a.rotate(bone, turns);
      a.scale(bone, lengths);
    }
    Face relieved{"eye-happy", "brow", "mouth-smile"};
    a.faces({{0, relieved}, {0.3, kGlad}, {0.9, kHappy}});
  } else if (motion == "angry") {
    shake("head", 6, 3);
    a.tint("ffd4d4ff");
    a.face(kCross);
    a.rotate("arm_l", {{0, 0}, {0.5, 20}, {1, 0}});
    a.rotate("arm_r", {{0, 0}, {0.5, -20}, {1, 0}});
  } else if (motion == "oh") {
    a.translate("head", {{{0, 0, 0}}, {{0.3, 0, 10 * unit}}, {{0.8, 0, 10 * unit}}, {{1, 0, 0}}});
    a.face(kScared);
    for (const char* eye : {"eye_l", "eye_r"})
      a.scale(eye, {{{0, 1, 1}}, {{0.3, 1.2, 1.2}}, {{0.8, 1.2, 1.2}}, {{1, 1, 1}}});
  } else if (motion == "sad") {
    a.rotate("head", {{0, 0}, {0.3, -12}, {0.8, -12}, {1, 0}});
    a.face(kTearful);
    a.tint("f0f4ffff");
    a.translate("head", {{{0, 0, 0}}, {{0.3, 0, -8 * unit}}, {{0.8, 0, -8 * unit}}, {{1, 0, 0}}});
  } else if (motion == "weird") {
    a.rotate("head", {{0, 0}, {0.25, 12}, {0.75, -12}, {1, 0}});
    a.faces({{0, kNervous}, {0.5, kScared}});
    a.translate("eye_l", {{{0, 0, 0}}, {{0.5, -5 * unit, 4 * unit}}, {{1, 0, 0}}});
    a.translate("eye_r", {{{0, 0, 0}}, {{0.5, 5 * unit, -4 * unit}}, {{1, 0, 0}}});
  } else if (motion == "pain") {
    // Crying: eyes squeezed shut, a wail, tears, the shoulders shaking.
    a.faces({{0, kScared}, {0.08, kCrying}, {0.9, kSad}});
    a.tint("ffe0e0ff");
    a.translate("body", {{{0, 0, 0}},
                         {{0.2, 4 * unit, 0}},
                         {{0.4, -4 * unit, 0}},
                         {{0.6, 4 * unit, 0}},
                         {{0.8, -4 * unit, 0}},
                         {{1, 0, 0}}});
    // The arms pulled in to the body, not flung out past the screen's edge.
    a.rotate("arm_l", {{0, 0}, {0.4, 12}, {1, 0}});
    a.rotate("arm_r", {{0, 0}, {0.4, -12}, {1, 0}});
  } else if (motion == "look-left" || motion == "look-right") {
    double side = motion == "look-left" ? -1 : 1;
    a.look(side * 6 * unit, 0);
    a.rotate("head", {{0, 0}, {0.15, -side * 8}, {0.85, -side * 8}, {1, 0}});
    a.face(kCalm);
  } else if (motion == "look-down") {
    a.look(0, -5 * unit);
    a.translate("head", {{{0, 0, 0}}, {{0.15, 0, -6 * unit}}, {{0.85, 0, -6 * unit}}, {{1, 0, 0}}});
    a.face(kSad);
  } else if (motion == "no") {
    shake("head", 10, 2);
    a.face(kSad);
  } else if (motion == "laugh") {
    a.face(kGlad);
    std::vector<std::array<double, 3>> keys{{0, 0, 0}};
    for (int i = 1; i <= 11; ++i) keys.push_back({i / 12.0, 0, i % 2 ? 8 * unit : 0});
    keys.push_back({1, 0, 0});
    a.translate("body", keys);
  } else if (motion == "smile") {
    a.face({"eye-happy", "brow", "mouth-smile"});
    a.rotate("head", {{0, 0}, {0.3, 6}, {0.7, 6}, {1, 0}});
  } else if (motion == "random") {
    for (const char* eye : {"eye_l", "eye_r"})
      a.translate(eye, {{{0, 0, 0}},
                        {{0.2, -6 * unit, 0}},
                        {{0.45, -6 * unit, 0}},
                        {{0.55, 6 * unit, 0}},
                        {{0.8, 6 * unit, 0}},
                        {{1, 0, 0}}});
    a.faces({{0, kHappy}, {0.5, kScared}, {0.8, kHappy}});
  } else if (motion == "front-hands") {
    // The copy drawn in front of the table shows nothing: this patient's
    // hands hang at his sides above the table, where the copy behind it
    // draws them, and a second pair would stay there when he raises his
    // arms for joy.
    for (const char* slot : {"shoes", "legs", "body", "head", "eye_l", "eye_r", "brow_l", "brow_r", "mouth", "tears_l",
                             "tears_r", "arm_l", "arm_r", "L_slive", "R_slive", "hand_l", "hand_r"})
      a.attach(slot, {{0, ""}, {1, ""}});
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
  // As high as the shelves need (in steps of 16): texture memory is what the page holds.
  int pageHeight = (y + shelf + 2 + 15) / 16 * 16;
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
  double u = layout.u();
  auto px = [](double value) { return std::max(4, static_cast<int>(std::lround(value))); };
  const std::string& look = skeleton.look;

  int headW = px(layout.headW()), headH = px(layout.headH());
  int bodyW = px(layout.bodyW()), bodyH = px(layout.shirtH());
  int legsW = px(160 * u), shoesH = px(layout.shoeH()), stripRows = 8;
  // The trousers from the shoes' middle up under the shirt, in the body bone's space.
  double legsBottom = layout.shoeH() * 0.5 - layout.hipY();
  double legsTop = layout.bodyTop() - layout.shirtH() - layout.hipY() + 12 * u;
  int legsH = px(legsTop - legsBottom);
  int armW = px(42 * u), armH = px(layout.armLength()), sleeveW = px(58 * u), sleeveH = px(74 * u);
  int handW = px(54 * u), handH = px(50 * u), eyeW = px(46 * u), eyeH = px(54 * u);
  int browW = px(54 * u), browH = px(25 * u), mouthW = px(86 * u), mouthH = px(48 * u);
  int tearsW = px(40 * u), tearsH = px(120 * u);

  std::vector<Region> regions;
  regions.push_back({"head", headPicture(headW, headH, look)});
  regions.push_back({"body", bodyPicture(bodyW, bodyH, look)});
  regions.push_back({"legs", legsPicture(legsW, stripRows, look)});
  regions.push_back({"shoes", shoesPicture(legsW, shoesH, look)});
  regions.push_back({"arm", armPicture(armW, armH)});
  regions.push_back({"sleeve", sleevePicture(sleeveW, sleeveH, look)});
  regions.push_back({"hand", handPicture(handW, handH)});
  // The patient's own left arm (on the viewer's right) whole, in its sleeve's
  // slot "L_slive": where a level takes that slot away, that arm is the one
  // lying on the table or held up close, not a third one.
  int leftW = std::max(sleeveW, handW), leftH = armH + px(36 * u);
  {
    Canvas left(leftW, leftH);
    left.paint(regions[regions.size() - 3].art, (leftW - armW) / 2, px(25 * u), 1);
    left.paint(regions[regions.size() - 2].art, (leftW - sleeveW) / 2, leftH - sleeveH, 1);
    left.paint(regions[regions.size() - 1].art, (leftW - handW) / 2, 0, 1);
    regions.push_back({"arm-left", std::move(left)});
  }
  for (const char* piece : kEyePieces) regions.push_back({piece, facePiece(piece, eyeW, eyeH)});
  for (const char* piece : kBrowPieces) regions.push_back({piece, facePiece(piece, browW, browH)});
  for (const char* piece : kMouthPieces) regions.push_back({piece, facePiece(piece, mouthW, mouthH)});
  regions.push_back({kTearsPiece, facePiece(kTearsPiece, tearsW, tearsH)});

  Json json;
  json["skeleton"] = {{"spine", "3.8.99"}, {"width", layout.w}, {"height", layout.h}};
  auto bone = [](const std::string& name, const std::string& parent, double x, double y, double rotation = 0) {
    Json b{{"name", name}, {"parent", parent}, {"x", rounded(x)}, {"y", rounded(y)}};
    if (rotation != 0) b["rotation"] = rotation;
    return b;
  };
  double eyeX = 40 * u, eyeY = 108 * u;
  json["bones"] = Json::array({
      Json{{"name", "root"}},
      bone("body", "root", 0, layout.hipY()),
      bone("head", "body", 0, layout.neckY() - layout.hipY()),
      bone("eye_l", "head", -eyeX, eyeY),
      bone("eye_r", "head", eyeX, eyeY),
      bone("brow_l", "head", -eyeX, eyeY + 36 * u),
      bone("brow_r", "head", eyeX, eyeY + 36 * u),
      bone("mouth", "head", 0, 48 * u),
      bone("arm_l", "body", -layout.shoulderX(), layout.shoulderY(), -10),
      bone("hand_l", "arm_l", 0, -layout.armLength()),
      bone("arm_r", "body", layout.shoulderX(), layout.shoulderY(), 10),
      bone("hand_r", "arm_r", 0, -layout.armLength()),
  });

  // Slot order is draw order: legs and arms behind the body, the face on top.
  std::vector<Attachment> parts = {
      {"legs", "body", "legs", legsW, legsH, 0, (legsBottom + legsTop) / 2},
      {"shoes", "body", "shoes", legsW, shoesH, 0, shoesH / 2.0 - layout.hipY()},
      {"arm_l", "arm_l", "arm", armW, armH, 0, -armH / 2.0},
      {"R_slive", "arm_l", "sleeve", sleeveW, sleeveH, 0, -26 * u},
      {"hand_l", "hand_l", "hand", handW, handH, 0, 0},
      {"arm_r", "arm_r", "arm", armW, armH, 0, -armH / 2.0},
      {"L_slive", "arm_r", "arm-left", leftW, leftH, 0, (leftH - 2 * px(25 * u)) / 2.0 - armH, -1},
      {"hand_r", "hand_r", "hand", handW, handH, 0, 0, -1},
      {"body", "body", "body", bodyW, bodyH, 0, layout.bodyTop() - layout.hipY() - bodyH / 2.0},
      {"head", "head", "head", headW, headH, 0, layout.headAbove()},
      {"eye_l", "eye_l", "eye", eyeW, eyeH, 0, 0},
      {"eye_r", "eye_r", "eye", eyeW, eyeH, 0, 0, -1},
      {"brow_l", "brow_l", "brow", browW, browH, 0, 0},
      {"brow_r", "brow_r", "brow", browW, browH, 0, 0, -1},
      {"mouth", "mouth", "mouth-smile", mouthW, mouthH, 0, 0},
      {"tears_l", "eye_l", kTearsPiece, tearsW, tearsH, 0, -62 * u},
      {"tears_r", "eye_r", kTearsPiece, tearsW, tearsH, 0, -62 * u, -1},
  };
  Json slots = Json::array(), skin = Json::object();
  auto region = [](const std::string& name, int width, int height, double x, double y, double scaleX) {
    Json r{{"x", rounded(x)}, {"y", rounded(y)}, {"width", width}, {"height", height}, {"path", name}};
    if (scaleX != 1) r["scaleX"] = scaleX;
    return r;
  };
  for (const auto& part : parts) {
    Json slot{{"name", part.slot}, {"bone", part.bone}, {"attachment", part.name}, {"color", "ffffffff"}};
    if (part.slot.starts_with("tears")) slot.erase("attachment");  // tears only while crying
    if (part.slot == "arm_r" || part.slot == "hand_r") slot.erase("attachment");  // drawn in "L_slive"
    slots.push_back(slot);
    skin[part.slot][part.name] = region(part.name, part.width, part.height, part.x, part.y, part.scaleX);
  }
  // Every piece of the face a slot can swap to, mirrored on the right.
  auto pieces = [&](const char* slot, auto& names, int width, int height, double scaleX) {
    for (const char* name : names) skin[slot][name] = region(name, width, height, 0, 0, scaleX);
  };
  pieces("eye_l", kEyePieces, eyeW, eyeH, 1);
  pieces("eye_r", kEyePieces, eyeW, eyeH, -1);
  pieces("brow_l", kBrowPieces, browW, browH, 1);
  pieces("brow_r", kBrowPieces, browW, browH, -1);
  pieces("mouth", kMouthPieces, mouthW, mouthH, 1);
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
