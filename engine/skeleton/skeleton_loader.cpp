/*
 * Turns a skeleton's JSON and its text atlas into one SkeletonData, with the names inside it
 * resolved to indices and region corners worked out in advance. Both entry points end in build(),
 * which reads atlas, bones, slots, skin and animations in that order, because each stage looks up
 * names that an earlier one stored. A fault found on the way throws LoadError through fail(),
 * which abandons the half-built data; loadLogged() turns it into one log line and a nullptr.
 * Positions and sizes are multiplied by the load scale as they are read, so nothing later needs to
 * know it.
 */
#include "engine/skeleton/skeleton_loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/file_bytes.h"
#include "engine/log.h"

namespace engine::skeleton {

namespace {

using nlohmann::json;

// Thrown inside the loader only, caught at its entry points.
struct LoadError {
    // Goes into the log line after the skeleton's name, so it should say which bone, slot or key
    // is at fault.
    std::string why;
};

// Callers count on this not returning: they use a pointer or index right after the check, with no
// else branch.
[[noreturn]] void fail(std::string why) {
    throw LoadError{std::move(why)};
}

std::string inQuotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// The values index the names table in member(), so the two must keep the same order.
enum class Kind { Object, Array, String };

// The member `key` of `object`, nullptr when absent; present with another type is a fault.
const json* member(const json& object, const char* key, Kind kind, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return nullptr;
    const bool ok = kind == Kind::Object ? it->is_object() : kind == Kind::Array ? it->is_array() : it->is_string();
    // An explicit null counts as present and fails here, unlike an absent key. Where null is
    // allowed, as for a slot's attachment, the caller uses find() itself.
    if (!ok) {
        static const char* const names[] = {"an object", "an array", "a string"};
        fail(where + ": " + key + " is not " + names[int(kind)]);
    }
    // Points into the parsed document, so it is good only while build()'s root lives and is not
    // changed.
    return &*it;
}

float toFloat(const json& value, const std::string& what) {
    if (!value.is_number()) fail(what + " is not a number");
    const float f = value.get<float>();
    // Tested after the narrowing to float, since a value can be finite as a double and not as a
    // float. An infinity let through would spread into every corner or key computed from it.
    if (!std::isfinite(f)) fail(what + " is out of range");
    return f;
}

// Only an absent key gives the fallback; a key of the wrong type ends the load. The fallback is
// returned as it is, so callers that scale the result scale the fallback too.
float number(const json& object, const char* key, float fallback, const std::string& where) {
    const auto it = object.find(key);
    return it == object.end() ? fallback : toFloat(*it, where + ": " + key);
}

std::string text(const json& object, const char* key, const std::string& fallback, const std::string& where) {
    const json* value = member(object, key, Kind::String, where);
    return value ? value->get<std::string>() : fallback;
}

// An empty name is refused like a missing one, since bones and slots are found by name from here
// on.
std::string requiredName(const json& object, const std::string& where) {
    const json* value = member(object, "name", Kind::String, where);
    if (value == nullptr || value->get_ref<const std::string&>().empty()) fail(where + ": no name");
    return value->get<std::string>();
}

// "RRGGBBAA", or "RRGGBB" for an opaque colour.
Color parseColor(const json& value, const std::string& where) {
    if (!value.is_string()) fail(where + ": colour is not a string");
    const std::string& hex = value.get_ref<const std::string&>();
    if (hex.size() != 8 && hex.size() != 6) fail(where + ": bad colour " + inQuotes(hex));
    // Alpha starts at 1, which is what a six-digit colour keeps. "80FF0040" gives 128/255 = 0.502,
    // 1, 0 and 64/255 = 0.251.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned byte = 0;
        const char* begin = hex.data() + 2 * i;
        const auto [end, ec] = std::from_chars(begin, begin + 2, byte, 16);
        // Both tests are needed: for "4G" from_chars succeeds with 4 but stops at the G, one
        // character short.
        if (ec != std::errc() || end != begin + 2) fail(where + ": bad colour " + inQuotes(hex));
        channels[i] = float(byte) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// An absent colour is opaque white, which changes nothing when slot and attachment colours are
// multiplied.
Color colorMember(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    return it == object.end() ? Color{} : parseColor(*it, where);
}

// The keys of one timeline: an array of objects with non-decreasing times.
// Calls readKey(key, where) for each and fills `times` and `curves`.
template <class ReadKey>
void readKeys(const json& keys, const std::string& where, std::vector<float>& times, CurveTable* curves,
              ReadKey&& readKey) {
    // On return `times` has one entry per key, and `curves`, when given, one curve per key. The
    // callback must likewise add a fixed number of values per key, as a key's index is what ties
    // the lists together.
    if (!keys.is_array()) fail(where + " is not an array");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json& key = keys[i];
        const std::string at = where + " key " + std::to_string(i);
        if (!key.is_object()) fail(at + " is not an object");
        // A key without a time is at 0, which passes the order check only while the keys before it
        // are at 0 too.
        const float time = number(key, "time", 0, at);
        if (time < 0) fail(at + ": negative time");
        // Equal times are let through, so two keys may share a moment; only a step back in time is
        // refused.
        if (!times.empty() && time < times.back()) fail(at + ": keys out of order");
        times.push_back(time);
        readKey(key, at);
        // Attachment timelines pass no table: their keys switch at once and any "curve" member is
        // ignored.
        if (curves == nullptr) continue;
        const auto curve = key.find("curve");
        if (curve == key.end() || (curve->is_string() && *curve == "linear")) {
            curves->addLinear();
        } else if (curve->is_string() && *curve == "stepped") {
            curves->addStepped();
        } else if (curve->is_number()) {
            // The older form spreads the control points over four members, of which only "curve"
            // must be present. A key with curve 0.25 and c3 0.75 becomes addBezier(0.25, 0, 0.75,
            // 1).
            curves->addBezier(toFloat(*curve, at + ": curve"), number(key, "c2", 0, at), number(key, "c3", 1, at),
                              number(key, "c4", 1, at));
        } else if (curve->is_array() && curve->size() == 4) {
            curves->addBezier(toFloat((*curve)[0], at + ": curve"), toFloat((*curve)[1], at + ": curve"),
                              toFloat((*curve)[2], at + ": curve"), toFloat((*curve)[3], at + ": curve"));
        } else if (curve->is_array()) {
            // Newer files give a curve per channel in absolute units; played straight here.
            for (const json& c : *curve) toFloat(c, at + ": curve");
            // Still adds an entry, since CurveTable needs one call per key; skipping it would give
            // each later key its neighbour's curve.
            curves->addLinear();
        } else {
            fail(at + ": bad curve");
        }
    }
}

// An animation lasts until its latest key, whichever timeline holds it,
// including the kinds this runtime does not play.
void latestKeyTime(const json& value, int depth, float& latest) {
    // Bounds the recursion. The animation object is depth 0, so a bone's timeline array sits at
    // depth 3 (bones, bone, timeline), and arrays down to depth 6 are still searched.
    if (depth > 6) return;
    if (value.is_array()) {
        for (const json& item : value) {
            if (item.is_object()) {
                const auto time = item.find("time");
                if (time != item.end() && time->is_number()) {
                    const float t = time->get<float>();
                    // Anything that is not a usable time is passed over without failing, because
                    // this walk also covers timelines that no reader here checks. `latest` only
                    // grows, so the caller must start it off.
                    if (std::isfinite(t)) latest = std::max(latest, t);
                }
            }
            latestKeyTime(item, depth + 1, latest);
        }
    } else if (value.is_object()) {
        for (const auto& item : value.items()) latestKeyTime(item.value(), depth + 1, latest);
    }
}

void readBones(const json& root, float scale, SkeletonData& data) {
    const json* bones = member(root, "bones", Kind::Array, "skeleton");
    if (bones == nullptr || bones->empty()) fail("no bones");
    for (std::size_t i = 0; i < bones->size(); ++i) {
        const json& item = (*bones)[i];
        std::string where = "bone " + std::to_string(i);
        if (!item.is_object()) fail(where + " is not an object");
        BoneData bone;
        bone.name = requiredName(item, where);
        where = "bone " + inQuotes(bone.name);
        // Later lookups go by name alone, so a second bone of the same name could not be told from
        // the first.
        if (data.findBone(bone.name) >= 0) fail(where + " is defined twice");
        if (const json* parent = member(item, "parent", Kind::String, where)) {
            // Searches only the bones stored so far, and this one is stored last. A parent listed
            // later, or the bone itself, is therefore unknown, which keeps parents before children
            // and rules out cycles.
            bone.parent = data.findBone(parent->get_ref<const std::string&>());
            if (bone.parent < 0) fail(where + ": unknown parent " + inQuotes(parent->get_ref<const std::string&>()));
        }
        // Length and position are distances and take the load scale; rotation, scale and shear
        // below have no unit of length and do not.
        bone.length = number(item, "length", 0, where) * scale;
        bone.x = number(item, "x", 0, where) * scale;
        bone.y = number(item, "y", 0, where) * scale;
        bone.rotation = number(item, "rotation", 0, where);
        bone.scaleX = number(item, "scaleX", 1, where);
        bone.scaleY = number(item, "scaleY", 1, where);
        bone.shearX = number(item, "shearX", 0, where);
        bone.shearY = number(item, "shearY", 0, where);
        data.bones.push_back(std::move(bone));
    }
}

// Slots keep their setup attachment's name until the skin is read.
std::vector<std::string> readSlots(const json& root, SkeletonData& data) {
    std::vector<std::string> setupAttachments;
    const json* slots = member(root, "slots", Kind::Array, "skeleton");
    if (slots == nullptr) return setupAttachments;
    for (std::size_t i = 0; i < slots->size(); ++i) {
        const json& item = (*slots)[i];
        std::string where = "slot " + std::to_string(i);
        if (!item.is_object()) fail(where + " is not an object");
        SlotData slot;
        slot.name = requiredName(item, where);
        where = "slot " + inQuotes(slot.name);
        if (data.findSlot(slot.name) >= 0) fail(where + " is defined twice");
        const json* bone = member(item, "bone", Kind::String, where);
        if (bone == nullptr) fail(where + ": no bone");
        slot.bone = data.findBone(bone->get_ref<const std::string&>());
        if (slot.bone < 0) fail(where + ": unknown bone " + inQuotes(bone->get_ref<const std::string&>()));
        slot.color = colorMember(item, "color", where);
        const auto attachment = item.find("attachment");
        // Null is accepted here and means the same as no attachment.
        if (attachment != item.end() && !attachment->is_null() && !attachment->is_string()) {
            fail(where + ": attachment is not a string");
        }
        setupAttachments.push_back(attachment != item.end() && attachment->is_string() ? attachment->get<std::string>()
                                                                                       : std::string());
        data.slots.push_back(std::move(slot));
    }
    return setupAttachments;
}

// The default skin's attachments: slot name -> attachment name -> attachment.
const json* defaultSkin(const json& root) {
    const auto skins = root.find("skins");
    if (skins == root.end()) return nullptr;
    if (skins->is_object()) return member(*skins, "default", Kind::Object, "skins");
    if (!skins->is_array()) fail("skins is neither an array nor an object");
    for (const json& skin : *skins) {
        if (!skin.is_object()) fail("a skin is not an object");
        if (text(skin, "name", "", "skin") == "default") return member(skin, "attachments", Kind::Object, "skin 'default'");
    }
    return nullptr;
}

// Fills corners and uvs; attachment.width and height must already be set, with the load scale in
// them, and x and y must be scaled as well. The corners stay in the bone's space, so moving the
// bone never changes them.
void placeRegion(RegionAttachment& attachment, const AtlasRegion& region, float x, float y, float rotation,
                 float scaleX, float scaleY) {
    // The region may have had blank edges stripped: place what is left where
    // it sat in the original image, stretched to the attachment's size.
    const float regionScaleX = attachment.width / float(region.originalWidth) * scaleX;
    const float regionScaleY = attachment.height / float(region.originalHeight) * scaleY;
    const float left = -attachment.width / 2 * scaleX + region.offsetX * regionScaleX;
    const float bottom = -attachment.height / 2 * scaleY + region.offsetY * regionScaleY;
    const float right = left + float(region.width) * regionScaleX;
    const float top = bottom + float(region.height) * regionScaleY;
    const float radians = rotation * 3.14159265358979f / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The scale is already in `local`, so this rotates and then moves. A local point (10, 0)
        // turned 90 degrees and placed at x 5, y 0 lands on (5, 10).
        attachment.corners[i] = {x + cos * local[i].x - sin * local[i].y, y + sin * local[i].x + cos * local[i].y};
    }
    // Entries follow the order of `corners`: bottom-left, top-left, top-right, bottom-right. When
    // turned, top-left takes (u, v2) and top-right (u, v). Corners need no such change, because
    // the region's width and height are those of the upright image.
    if (region.rotate) {
        // Stored turned a quarter counter-clockwise: the image's top edge lies along the footprint's left.
        attachment.uvs = {Vec2{region.u2, region.v2}, {region.u, region.v2}, {region.u, region.v}, {region.u2, region.v}};
    } else {
        attachment.uvs = {Vec2{region.u, region.v2}, {region.u, region.v}, {region.u2, region.v}, {region.u2, region.v2}};
    }
}

void readSkin(const json& root, float scale, const std::vector<std::string>& setupAttachments, SkeletonData& data) {
    if (const json* skin = defaultSkin(root)) {
        for (const auto& slotItem : skin->items()) {
            const std::string where = "skin slot " + inQuotes(slotItem.key());
            const int slot = data.findSlot(slotItem.key());
            if (slot < 0) fail(where + " is unknown");
            if (!slotItem.value().is_object()) fail(where + " is not an object");
            for (const auto& item : slotItem.value().items()) {
                const std::string at = where + " attachment " + inQuotes(item.key());
                const json& value = item.value();
                if (!value.is_object()) fail(at + " is not an object");
                if (text(value, "type", "region", at) != "region") continue;  // meshes, boxes, points: not drawn here
                RegionAttachment attachment;
                attachment.name = item.key();
                attachment.slot = slot;
                // The region is looked up by "path", else "name", else the attachment's own key.
                // The inner call runs first either way, so a "name" that is not a string fails
                // even when "path" is given.
                const std::string path = text(value, "path", text(value, "name", item.key(), at), at);
                const AtlasRegion* region = data.atlas.findRegion(path);
                if (region == nullptr) fail(at + ": region " + inQuotes(path) + " is not in the atlas");
                attachment.page = region->page;
                attachment.color = colorMember(value, "color", at);
                // The fallback is in pixels and is scaled too: an original width of 100 at load
                // scale 0.5 gives 50.
                attachment.width = number(value, "width", float(region->originalWidth), at) * scale;
                attachment.height = number(value, "height", float(region->originalHeight), at) * scale;
                placeRegion(attachment, *region, number(value, "x", 0, at) * scale, number(value, "y", 0, at) * scale,
                            number(value, "rotation", 0, at), number(value, "scaleX", 1, at),
                            number(value, "scaleY", 1, at));
                data.attachments.push_back(std::move(attachment));
            }
        }
    }
    // Must follow the loop above, since an attachment has an index only once it is stored. Slots
    // with an empty name keep their default of -1 and show nothing.
    for (std::size_t i = 0; i < data.slots.size(); ++i) {
        if (!setupAttachments[i].empty()) data.slots[i].attachment = data.findAttachment(int(i), setupAttachments[i]);
    }
}

void readBoneTimelines(const json& bones, float scale, SkeletonData& data, Animation& animation,
                       const std::string& where) {
    if (!bones.is_object()) fail(where + ": bones is not an object");
    for (const auto& boneItem : bones.items()) {
        const std::string boneWhere = where + " bone " + inQuotes(boneItem.key());
        const int bone = data.findBone(boneItem.key());
        if (bone < 0) fail(boneWhere + " is unknown");
        if (!boneItem.value().is_object()) fail(boneWhere + " is not an object");
        for (const auto& item : boneItem.value().items()) {
            BoneTimeline timeline;
            timeline.bone = bone;
            const std::string at = boneWhere + " " + item.key();
            if (item.key() == "rotate") {
                timeline.property = BoneTimeline::Property::Rotate;
                readKeys(item.value(), at, timeline.times, &timeline.curves, [&](const json& key, const std::string& w) {
                    // "angle" wins over "value", the key's other spelling; with neither the offset
                    // is 0 degrees. Not scaled, being an angle.
                    timeline.values.push_back(number(key, "angle", number(key, "value", 0, w), w));
                });
            } else if (item.key() == "translate" || item.key() == "scale") {
                const bool isScale = item.key() == "scale";
                timeline.property = isScale ? BoneTimeline::Property::Scale : BoneTimeline::Property::Translate;
                // A missing axis must leave the bone as it is: 0 for an offset, 1 for a scale
                // factor.
                const float fallback = isScale ? 1.0f : 0.0f;
                // Only translation is a distance. At load scale 0.5 a translate x of 20 is stored
                // as 10, while a scale x of 2 stays 2.
                const float unit = isScale ? 1.0f : scale;
                readKeys(item.value(), at, timeline.times, &timeline.curves, [&](const json& key, const std::string& w) {
                    timeline.values.push_back(number(key, "x", fallback, w) * unit);
                    timeline.values.push_back(number(key, "y", fallback, w) * unit);
                });
            } else {
                continue;  // shear and the rest are not played
            }
            // Timelines without keys are dropped, so each one stored has at least one key and code
            // that plays it may read the first.
            if (!timeline.times.empty()) animation.boneTimelines.push_back(std::move(timeline));
        }
    }
}

// Colour and attachment timelines only; other kinds under a slot are ignored. Attachment names
// become indices here, so the skin must have been read before.
void readSlotTimelines(const json& slots, SkeletonData& data, Animation& animation, const std::string& where) {
    if (!slots.is_object()) fail(where + ": slots is not an object");
    for (const auto& slotItem : slots.items()) {
        const std::string slotWhere = where + " slot " + inQuotes(slotItem.key());
        const int slot = data.findSlot(slotItem.key());
        if (slot < 0) fail(slotWhere + " is unknown");
        if (!slotItem.value().is_object()) fail(slotWhere + " is not an object");
        for (const auto& item : slotItem.value().items()) {
            const std::string at = slotWhere + " " + item.key();
            if (item.key() == "color" || item.key() == "rgba") {
                ColorTimeline timeline;
                timeline.slot = slot;
                readKeys(item.value(), at, timeline.times, &timeline.curves, [&](const json& key, const std::string& w) {
                    // A key without a colour is opaque white, not the slot's setup colour.
                    timeline.colors.push_back(colorMember(key, "color", w));
                });
                if (!timeline.times.empty()) animation.colorTimelines.push_back(std::move(timeline));
            } else if (item.key() == "attachment") {
                AttachmentTimeline timeline;
                timeline.slot = slot;
                readKeys(item.value(), at, timeline.times, nullptr, [&](const json& key, const std::string& w) {
                    const auto name = key.find("name");
                    if (name == key.end() || name->is_null()) {
                        // A null or missing name is a real key that hides the slot, so it needs
                        // its entry to stay in step with `times`.
                        timeline.attachments.push_back(-1);
                    } else if (name->is_string()) {
                        timeline.attachments.push_back(data.findAttachment(slot, name->get_ref<const std::string&>()));
                    } else {
                        fail(w + ": name is not a string");
                    }
                });
                if (!timeline.times.empty()) animation.attachmentTimelines.push_back(std::move(timeline));
            }
        }
    }
}

void readAnimations(const json& root, float scale, SkeletonData& data) {
    const json* animations = member(root, "animations", Kind::Object, "skeleton");
    if (animations == nullptr) return;
    for (const auto& item : animations->items()) {
        const std::string where = "animation " + inQuotes(item.key());
        if (!item.value().is_object()) fail(where + " is not an object");
        Animation animation;
        animation.name = item.key();
        if (const auto bones = item.value().find("bones"); bones != item.value().end()) {
            readBoneTimelines(*bones, scale, data, animation, where);
        }
        if (const auto slots = item.value().find("slots"); slots != item.value().end()) {
            readSlotTimelines(*slots, data, animation, where);
        }
        // Scans the raw JSON, not the timelines just stored. If rotate ends at 1.0 and a shear,
        // which is not played, at 1.5, the duration is 1.5 and the last pose is held until then.
        latestKeyTime(item.value(), 0, animation.duration);
        data.animations.push_back(std::move(animation));
    }
}

std::shared_ptr<const SkeletonData> build(std::string_view jsonText, std::string_view atlasText, float scale,
                                          std::string_view name, std::string_view atlasName) {
    // The finiteness test is needed as well, since NaN <= 0 is false. A zero scale would collapse
    // every length, a negative one mirror them.
    if (!std::isfinite(scale) || scale <= 0) fail("load scale " + std::to_string(scale) + " is not positive");
    auto data = std::make_shared<SkeletonData>();
    data->name = std::string(name);
    std::string atlasError;
    if (!parseAtlas(atlasText, data->atlas, atlasError)) fail(std::string(atlasName) + ": " + atlasError);

    // The last argument turns parse exceptions off, so bad text comes back as a discarded value,
    // tested next.
    const json root = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (root.is_discarded()) fail("malformed JSON");
    if (!root.is_object()) fail("the top level is not an object");
    if (const json* info = member(root, "skeleton", Kind::Object, "skeleton")) {
        data->width = number(*info, "width", 0, "skeleton") * scale;
        data->height = number(*info, "height", 0, "skeleton") * scale;
    }
    // Keep this order: slots look up bones, the skin looks up slots and atlas regions, and
    // animations look up all three kinds of index.
    readBones(root, scale, *data);
    const std::vector<std::string> setupAttachments = readSlots(root, *data);
    readSkin(root, scale, setupAttachments, *data);
    readAnimations(root, scale, *data);
    return data;
}

// Runs `load` before returning, so the lambdas passed in may capture their arguments by reference.
std::shared_ptr<const SkeletonData> loadLogged(std::string_view name, const auto& load) {
    std::string why;
    try {
        // LoadError does not derive from std::exception, so it needs its own handler; the next one
        // takes library errors such as a failed allocation.
        return load();
    } catch (const LoadError& error) {
        why = error.why;
    } catch (const std::exception& error) {
        why = error.what();
    } catch (...) {
        why = "unexpected error";
    }
    logLine("cannot load skeleton " + std::string(name) + ": " + why);
    return nullptr;
}

std::string readFile(const std::string& path) {
    std::string text;
    if (readFileBytes(path, text) != FileRead::Read) fail("cannot read " + path);
    return text;
}

}  // namespace

std::shared_ptr<const SkeletonData> loadSkeletonData(const std::string& jsonPath, const std::string& atlasPath,
                                                     float scale) {
    // The files are read inside the lambda so that an unreadable one is logged and answered with
    // nullptr like any other fault. Both texts may go afterwards, as SkeletonData holds its own
    // strings.
    return loadLogged(jsonPath, [&] {
        const std::string jsonText = readFile(jsonPath);
        const std::string atlasText = readFile(atlasPath);
        return build(jsonText, atlasText, scale, jsonPath, atlasPath);
    });
}

std::shared_ptr<const SkeletonData> loadSkeletonDataFromText(std::string_view json, std::string_view atlas,
                                                             float scale, std::string_view name) {
    // There is no atlas path to report, so faults in the atlas text are prefixed with "atlas"
    // after the given name.
    return loadLogged(name, [&] { return build(json, atlas, scale, name, "atlas"); });
}

}  // namespace engine::skeleton
