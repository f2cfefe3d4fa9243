// Which animations a character plays: numbered tracks, each playing one
// entry at a time with more entries queued behind it. Setting an animation
// replaces the track's entry at once (no cross-fade); a queued entry starts
// when the one before it completes, plus its delay.
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine::skeleton {

class TrackEntry {
public:
    const Animation& animation() const { return *animation_; }
    bool loop() const { return loop_; }
    float delay() const { return delay_; }
    // The animation's duration, for set and queued entries alike.
    float endTime() const { return animation_->duration; }
    // Seconds played since the entry started, its delay not counted.
    double trackTime() const { return trackTime_; }
    // Played through at least once.
    bool isComplete() const { return trackTime_ >= animation_->duration; }
    // Where in the animation the pose is taken from: wrapped when looping,
    // held at the end otherwise.
    float animationTime() const;

private:
    friend class AnimationState;

    const Animation* animation_ = nullptr;
    bool loop_ = false;
    float delay_ = 0;
    float delayLeft_ = 0;  // an entry started on an empty track waits this long
    double trackTime_ = 0;
    double startAt_ = 0;   // for the first queued entry: the current entry's track time at which it takes over
};

class AnimationState {
public:
    static constexpr int kTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Returned entries stay valid until they are replaced, or until the entry
    // after them takes over. nullptr for an unknown animation or a track
    // outside [0, kTracks); the track is then left as it was.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last entry; on an empty track the entry
    // starts after `delay`. A negative delay counts as 0.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    // nullptr when the track plays nothing.
    const TrackEntry* current(int track) const;

    void update(float dt);
    // Poses `skeleton` (which must be built from the same data): bones start
    // from the setup pose, then tracks apply in increasing order.
    void apply(Skeleton& skeleton) const;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::vector<std::unique_ptr<TrackEntry>> queue;
    };

    const Animation* find(int track, std::string_view name) const;
    static double completion(const TrackEntry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
};

}  // namespace engine::skeleton
