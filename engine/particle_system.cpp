/*
 * Puts a particle emitter into the scene graph. Creating a system fetches the parsed config from a
 * cache, builds an emitter on that shared config and looks up the texture; update then hands the
 * emitter the frame's step and the node's position, and draw turns each live particle into one
 * quad. Reading ahead goes through the same config and texture lookups as create, which is what
 * spares a later burst the work.
 */
#include "engine/particle_system.h"

#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/particles/emitter_config.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

// Particle files are read once and shared by every emitter made from them.
std::shared_ptr<const particles::EmitterConfig> configFor(const std::string& plist) {
    // Keyed by the name as the caller gave it, not the resolved path. A failed load is kept too,
    // so a missing file is tried once per name. There is no lock: calls must stay on one thread.
    static std::unordered_map<std::string, std::shared_ptr<const particles::EmitterConfig>> cache;
    if (auto it = cache.find(plist); it != cache.end()) return it->second;
    const std::string path = Assets::path(plist);
    auto config = std::make_shared<particles::EmitterConfig>(
        path.empty() ? particles::EmitterConfig{} : particles::loadEmitterConfig(path));
    cache.emplace(plist, config);
    return config;
}

// The picture the particles of `plist` show: the file's own, or the one it names.
std::shared_ptr<Texture> textureOf(const std::string& plist, const particles::EmitterConfig& config) {
    // An embedded picture wins over a named one. The suffix gives it a cache key of its own, apart
    // from the property list's name.
    if (!config.textureImage.empty()) return TextureCache::shared().getFromMemory(plist + "#texture", config.textureImage);
    if (config.textureFileName.empty()) return nullptr;
    // The texture is named relative to the property list.
    const auto dir = std::filesystem::path(plist).parent_path();
    // "fx/fire.plist" naming "spark.png" asks for "fx/spark.png".
    return TextureCache::shared().get((dir / config.textureFileName).string());
}

}  // namespace

Ptr<ParticleSystem> ParticleSystem::create(const std::string& plist) {
    Ptr<ParticleSystem> system = make<ParticleSystem>();
    auto config = configFor(plist);
    system->file_ = plist;
    system->emitter_ = std::make_unique<particles::Emitter>(config);
    system->texture_ = textureOf(plist, *config);
    return system;
}

std::shared_ptr<Texture> ParticleSystem::readAhead(const std::string& plist) { return textureOf(plist, *configFor(plist)); }

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A node can enter more than once, so an update that is still scheduled is not scheduled
    // again.
    if (!isScheduled("update")) scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    const Vec2 p = position();
    emitter_->update(dt, {p.x, p.y});
}

void ParticleSystem::draw(RenderContext& ctx, const Mat3& toScreen) {
    if (emitter_->particleCount() == 0) return;
    const Texture* texture = texture_.get();
    // In the order of the corners below; v runs against y, so the corner at the lowest y samples v
    // = 1.
    static const Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& p : emitter_->particles()) {
        const float half = p.size / 2;
        // Negated because the corner formula turns counter-clockwise where y points up: 90 degrees
        // takes the corner (-half, half) to (half, half), a clockwise turn.
        const float r = -p.rotation * float(M_PI) / 180.0f, c = std::cos(r), s = std::sin(r);
        Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        for (Vec2& q : corners) q = {p.position.x + q.x * c - q.y * s, p.position.y + q.x * s + q.y * c};
        // Clamped first, as a value outside 0 to 1 would wrap in the byte; 0.5 gives 128.
        auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        const Color4B colour{byte(p.color.r), byte(p.color.g), byte(p.color.b),
                             uint8_t(unsigned(byte(p.color.a)) * opacity() / 255)};
        ctx.drawQuad(texture, toScreen, corners, kUvs, colour);
    }
}

}  // namespace engine
