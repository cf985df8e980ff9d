/*
 * Holds a list of uniquely named clips and plays one as an index plus a time that grows each
 * animate step. AddClip keeps names unique by overwriting in place, so the index Play stored stays
 * valid. Enabling registers the player with the module that calls Advance; disabling leaves it and
 * rewinds to no clip.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time_state.h"

namespace engine {

Animation::Animation(std::vector<AnimationClip> clips) {
  for (auto& clip : clips) AddClip(std::move(clip));
}

Animation::Animation(const Animation& other)
    : Component(other), AnimationModule::Client(other), clips_(other.clips_) {}

void Animation::AddClip(AnimationClip clip) {
  // Written as a negated test so that NaN is refused too; Advance divides by this length.
  if (!(clip.length > 0.0f)) throw std::invalid_argument("animation clip '" + clip.name + "' needs a positive length");
  for (auto& existing : clips_) {
    if (existing.name == clip.name) {
      existing = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
  for (const auto& clip : clips_) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

bool Animation::Play(std::string_view clipName) {
  const AnimationClip* clip = GetClip(clipName);
  if (clip == nullptr) {
    Log::Warning("Animation of '" + name() + "': clip '" + std::string(clipName) + "' could not be found");
    return false;
  }
  playing_ = static_cast<int>(clip - clips_.data());
  time_ = 0.0;
  return true;
}

bool Animation::IsPlaying(std::string_view clipName) const {
  return isPlaying() && clips_[static_cast<std::size_t>(playing_)].name == clipName;
}

void Animation::OnDisable() {
  StopAnimating();
  Stop();
}

void Animation::Advance() {
  if (!isPlaying()) return;
  const AnimationClip& clip = clips_[static_cast<std::size_t>(playing_)];
  time_ += Runtime::Current().time().deltaTime;
  if (time_ + TimeState::kTimeEpsilon < clip.length) return;
  if (clip.loop) {
    // Drops whole loops: length 1 and time 2.25 give 0.25. At a hair under 1.0 the epsilon already
    // counts the loop as done, so the difference goes slightly negative and is clamped.
    time_ = std::max(0.0, time_ - clip.length * std::floor((time_ + TimeState::kTimeEpsilon) / clip.length));
  } else {
    Stop();
  }
}

}  // namespace engine
