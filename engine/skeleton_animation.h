// A skeletal-animated character in the scene: our skeleton runtime posed
// every frame from its animation tracks, drawn region by region.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class SkeletonAnimation : public Node {
public:
    // A missing or broken file gives a node that shows and plays nothing.
    static Ptr<SkeletonAnimation> create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    // Replaces what the track plays at once; null for an unknown animation.
    skeleton::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Plays after the track's last entry completes, plus `delay`; null for an unknown animation.
    skeleton::TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    const skeleton::TrackEntry* current(int track) const;
    skeleton::Slot* findSlot(const std::string& name);
    bool isLoaded() const { return skeleton_ != nullptr; }
    // The skeleton as last posed, to measure where its parts are drawn; null when nothing loaded.
    const skeleton::Skeleton* posed() const { return skeleton_.get(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& ctx, const Mat3& toScreen) override;
    std::string imageName() const override { return file_; }
    const char* className() const override { return "SkeletonAnimation"; }

private:
    void pose();

    std::unique_ptr<skeleton::Skeleton> skeleton_;
    std::unique_ptr<skeleton::AnimationState> state_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::string file_;
};

// End time of an entry as the game reads it: the animation's length, or 0 when none was found.
inline float endTimeOf(const skeleton::TrackEntry* entry) { return entry ? entry->endTime() : 0.0f; }

}  // namespace engine
