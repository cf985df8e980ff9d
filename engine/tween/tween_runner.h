#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime_module.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_track.h"

namespace engine {

class Runtime;
class TweenState;

// The runtime module that owns and advances every tween, at the frame's tween stage.
// Obtained with Runtime::GetModule<TweenRunner>(); the Tween* functions of tweens.h use the
// current runtime's.
class TweenRunner final : public RuntimeModule {
 public:
  explicit TweenRunner(Runtime& runtime);
  ~TweenRunner() override;

  // Starts a tween that moves `track` over `duration` seconds. With a target, the tween ends
  // silently once the target is destroyed. Kinds of tweens (tweens.h, transform_tweens.h, and
  // modules' own helpers) are built on this.
  Tween Add(std::unique_ptr<TweenTrack> track, double duration, const Ref<Object>& target = {});

  void OnTween() override;
  void OnShutdown() override;

 private:
  void ReleaseAll();

  Runtime& runtime_;
  std::vector<std::shared_ptr<TweenState>> tweens_;  // creation order
};

}  // namespace engine
