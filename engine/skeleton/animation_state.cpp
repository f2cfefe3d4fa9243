/*
 * Plays animations on a fixed set of tracks, each with a current entry and a queue behind it.
 * update() advances the clocks and moves queued entries up when their start time is reached;
 * apply() then poses a skeleton from the current entries. Start times are measured on the track
 * time of the entry in front, so only the head of a queue has a valid one.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace engine::skeleton {

float TrackEntry::animationTime() const {
    const double duration = animation_->duration;
    // Also keeps fmod from dividing by zero.
    if (duration <= 0) return 0;
    if (loop_) return float(std::fmod(trackTime_, duration));
    return float(std::min(trackTime_, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), tracks_(kTracks) {}

const Animation* AnimationState::find(int track, std::string_view name) const {
    if (track < 0 || track >= kTracks) {
        logOnce("skeleton " + data_->name + ": no track " + std::to_string(track));
        return nullptr;
    }
    const Animation* animation = data_->findAnimation(name);
    if (animation == nullptr) logOnce("skeleton " + data_->name + ": no animation '" + std::string(name) + "'");
    return animation;
}

// The current entry's track time at which whatever is queued behind it may
// start: the end of a one-shot, or the end of the loop a looping entry is in.
double AnimationState::completion(const TrackEntry& entry) {
    // A loop of 2 seconds at track time 5 completes at 6. A 1-second one-shot already at 3 gives
    // 3, so an entry queued late counts its delay from now, not from the past end.
    const double duration = entry.animation_->duration;
    if (duration <= 0) return entry.trackTime_;
    if (entry.loop_) return duration * (std::floor(entry.trackTime_ / duration) + 1);
    return std::max(duration, entry.trackTime_);
}

// Replaces the current entry and drops the queue, which destroys those entries and leaves earlier
// returned pointers to them dangling. An unknown track or name returns null and changes nothing.
TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = find(track, name);
    if (animation == nullptr) return nullptr;
    Track& t = tracks_[std::size_t(track)];
    t.queue.clear();
    t.current = std::make_unique<TrackEntry>();
    t.current->animation_ = animation;
    t.current->loop_ = loop;
    return t.current.get();
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = find(track, name);
    if (animation == nullptr) return nullptr;
    auto entry = std::make_unique<TrackEntry>();
    entry->animation_ = animation;
    entry->loop_ = loop;
    // A negative, infinite or NaN delay counts as none.
    entry->delay_ = std::isfinite(delay) ? std::max(delay, 0.0f) : 0.0f;
    TrackEntry* added = entry.get();
    Track& t = tracks_[std::size_t(track)];
    if (!t.current) {
        // An idle track has no entry to measure from, so the delay is counted down in update()
        // instead.
        entry->delayLeft_ = entry->delay_;
        t.current = std::move(entry);
    } else {
        // Entries further back get their start time in update(), once the one before them becomes
        // current.
        if (t.queue.empty()) entry->startAt_ = completion(*t.current) + entry->delay_;
        t.queue.push_back(std::move(entry));
    }
    return added;
}

const TrackEntry* AnimationState::current(int track) const {
    if (track < 0 || track >= kTracks) return nullptr;
    return tracks_[std::size_t(track)].current.get();
}

void AnimationState::update(float dt) {
    // Written this way round so that NaN is rejected too.
    if (!(dt > 0)) return;
    for (Track& t : tracks_) {
        if (!t.current) continue;
        double step = dt;
        TrackEntry& current = *t.current;
        if (current.delayLeft_ > 0) {
            if (step < current.delayLeft_) {
                current.delayLeft_ -= float(step);
                continue;
            }
            // Only the part of the step left after the delay plays: 0.3 with 0.1 still to wait
            // advances the entry by 0.2.
            step -= current.delayLeft_;
            current.delayLeft_ = 0;
        }
        t.current->trackTime_ += step;
        // A long step can finish several short entries in one go.
        while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->startAt_) {
            // Time past the start carries over: at 2.3 with a start of 2, the new entry begins at
            // 0.3.
            const double overshoot = t.current->trackTime_ - t.queue.front()->startAt_;
            t.current = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            t.current->trackTime_ = overshoot;
            if (!t.queue.empty()) t.queue.front()->startAt_ = completion(*t.current) + t.queue.front()->delay_;
        }
    }
}

// Every pass starts from the setup pose, since animations write only the bone properties they key.
// Tracks go in ascending order, so a higher one overrides a lower one where both key the same
// property.
void AnimationState::apply(Skeleton& skeleton) const {
    // Compared by address, as timelines refer to bones and slots by index into this data.
    if (&skeleton.data() != data_.get()) {
        logOnce("skeleton " + data_->name + ": animation state applied to another skeleton");
        return;
    }
    skeleton.setBonesToSetupPose();
    skeleton.beginAnimationPass();
    for (const Track& t : tracks_) {
        if (!t.current || t.current->delayLeft_ > 0) continue;
        t.current->animation_->apply(t.current->animationTime(), skeleton);
    }
    skeleton.endAnimationPass();
}

}  // namespace engine::skeleton
