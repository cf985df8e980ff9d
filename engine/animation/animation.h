#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_module.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationClip {
  std::string name{};
  float length = 1.0f;  // seconds
  bool loop = false;
};

// A clip player beside the state machines: plays one clip by name at a time, in scaled time.
// A clip that does not loop stops at its end; switching the object off stops it.
class Animation : public Component, private AnimationModule::Client {
 public:
  explicit Animation(std::vector<AnimationClip> clips = {});
  // Copies the clips; the copy is not playing.
  Animation(const Animation& other);

  void AddClip(AnimationClip clip);
  int GetClipCount() const { return static_cast<int>(clips_.size()); }
  // The clip of that name (its length), or none.
  const AnimationClip* GetClip(std::string_view name) const;

  // Starts the clip from its start, stopping any other; false (and a warning) for an unknown one.
  bool Play(std::string_view clipName);
  void Stop() { playing_ = -1; }
  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view clipName) const;
  // Seconds into the playing clip (0 when none plays).
  float time() const { return isPlaying() ? static_cast<float>(time_) : 0.0f; }

 protected:
  void OnEnable() override { StartAnimating(); }
  void OnDisable() override;

 private:
  void Advance() override;

  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  double time_ = 0.0;
};

}  // namespace engine
