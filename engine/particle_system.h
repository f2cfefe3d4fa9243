// A particle emitter in the scene, loaded from a particle-designer property
// list. It ticks with its scene and stays in its parent when it finishes.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // A missing or broken file gives an emitter that never emits.
    static Ptr<ParticleSystem> create(const std::string& plist);
    // Reads the file and decodes its picture as its first burst would, and
    // gives the picture for a scene to keep: a burst made later then costs
    // no more than the next one. Null when the file names no picture.
    static std::shared_ptr<Texture> readAhead(const std::string& plist);

    // Seconds of emission; -1 emits until stopped.
    void setDuration(float seconds) { emitter_->setDuration(seconds); }
    float duration() const { return emitter_->duration(); }
    // Relative: live particles move with the emitter. Free: they stay where they were born.
    void setPositionType(particles::PositionType type) { emitter_->setPositionType(type); }
    particles::PositionType positionType() const { return emitter_->positionType(); }
    // Stops emitting; live particles finish.
    void stopSystem() { emitter_->stop(); }
    void resetSystem() { emitter_->resetSystem(); }
    bool isActive() const { return emitter_->isActive(); }
    int particleCount() const { return emitter_->particleCount(); }
    const particles::Emitter& emitter() const { return *emitter_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    std::string imageName() const override { return file_; }
    const char* className() const override { return "ParticleSystem"; }

private:
    std::unique_ptr<particles::Emitter> emitter_;
    std::shared_ptr<Texture> texture_;
    std::string file_;
};

}  // namespace engine
