/*
 * Ties shared skeleton data to a scene node. Creation loads the data, builds a skeleton and an
 * animation state from it and fetches the atlas page textures; after that update advances the
 * tracks and poses the bones again, and draw turns the posed regions into textured quads. If
 * loading fails, skeleton_ and state_ both stay null, and the node is neither scheduled by onEnter
 * nor drawn.
 */
#include "engine/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/skeleton/skeleton_loader.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Skeleton files are read once and shared by every character made from them.
std::shared_ptr<const skeleton::SkeletonData> dataFor(const std::string& json, const std::string& atlas, float scale) {
    static std::unordered_map<std::string, std::shared_ptr<const skeleton::SkeletonData>> cache;
    // Scale is part of the key because loading multiplies it into the lengths: the same files at 1
    // and at 0.5 are two entries.
    const std::string key = json + "|" + atlas + "|" + std::to_string(scale);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string jsonPath = Assets::path(json), atlasPath = Assets::path(atlas);
    auto data = jsonPath.empty() || atlasPath.empty() ? nullptr : skeleton::loadSkeletonData(jsonPath, atlasPath, scale);
    // A null result is stored too, so a pair that failed is not loaded again.
    cache.emplace(key, data);
    return data;
}

}  // namespace

Ptr<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale) {
    Ptr<SkeletonAnimation> node = make<SkeletonAnimation>();
    node->file_ = jsonFile;
    auto data = dataFor(jsonFile, atlasFile, scale);
    if (!data) return node;
    node->skeleton_ = std::make_unique<skeleton::Skeleton>(data);
    node->state_ = std::make_unique<skeleton::AnimationState>(data);
    const auto dir = std::filesystem::path(atlasFile).parent_path();
    // Page names are relative to the atlas's folder: page hero.png of chars/hero.atlas is fetched
    // as chars/hero.png. A null texture still takes its place, since draw indexes pages_ by page
    // number.
    for (const auto& page : data->atlas.pages)
        node->pages_.push_back(TextureCache::shared().get((dir / page.name).string()));
    node->pose();
    return node;
}

skeleton::TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!state_) return nullptr;
    skeleton::TrackEntry* entry = state_->setAnimation(track, name, loop);
    // Posing now lets a draw that comes before the next update show the new animation.
    pose();
    return entry;
}

skeleton::TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_ ? state_->addAnimation(track, name, loop, delay) : nullptr;
}

const skeleton::TrackEntry* SkeletonAnimation::current(int track) const {
    return state_ ? state_->current(track) : nullptr;
}

skeleton::Slot* SkeletonAnimation::findSlot(const std::string& name) {
    return skeleton_ ? skeleton_->findSlot(name) : nullptr;
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // update uses state_ without a null check, so only a loaded node is scheduled here; the second
    // test avoids scheduling twice on re-entry.
    if (skeleton_ && !isScheduled("update")) scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    state_->update(dt);
    pose();
}

void SkeletonAnimation::pose() {
    // The tracks must be applied first, as the world transforms are computed from the pose they
    // leave.
    state_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::draw(RenderContext& ctx, const Mat3& toScreen) {
    if (!skeleton_ || opacity() == 0) return;
    skeleton_->forEachRegion([&](const skeleton::RegionQuad& q) {
        if (q.page < 0 || size_t(q.page) >= pages_.size() || q.color.a <= 0) return;
        auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        // Region alpha and node opacity multiply: alpha 0.5 becomes 128, and with opacity 128 the
        // result is 128 * 128 / 255 = 64.
        const Color4B colour{byte(q.color.r), byte(q.color.g), byte(q.color.b),
                             uint8_t(unsigned(byte(q.color.a)) * opacity() / 255)};
        const Vec2 corners[4] = {{q.corners[0].x, q.corners[0].y}, {q.corners[1].x, q.corners[1].y},
                                 {q.corners[2].x, q.corners[2].y}, {q.corners[3].x, q.corners[3].y}};
        const Vec2 uvs[4] = {{q.uvs[0].x, q.uvs[0].y}, {q.uvs[1].x, q.uvs[1].y}, {q.uvs[2].x, q.uvs[2].y},
                             {q.uvs[3].x, q.uvs[3].y}};
        ctx.drawQuad(pages_[size_t(q.page)].get(), toScreen, corners, uvs, colour);
    });
}

}  // namespace engine
