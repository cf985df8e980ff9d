#include "engine/tween/tween_runner.h"

#include "engine/core/runtime.h"
#include "engine/tween/tween_state.h"

namespace engine {

TweenRunner::TweenRunner(Runtime& runtime) : runtime_(runtime) {}

TweenRunner::~TweenRunner() { ReleaseAll(); }

Tween TweenRunner::Add(std::unique_ptr<TweenTrack> track, double duration, const Ref<Object>& target) {
  auto state = std::make_shared<TweenState>(std::move(track), duration, target, runtime_.time().frameCount);
  tweens_.push_back(state);
  return Tween(std::move(state));
}

void TweenRunner::OnTween() {
  const TimeState& time = runtime_.time();
  // Tweens created by callbacks during this pass take their first step in the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Callbacks may add tweens (moving the list) but nothing leaves it before the pass ends.
    tweens_[i]->Step(time.frameCount, time.deltaTime, time.unscaledDeltaTime);
  }
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(tweens_, [&](const std::shared_ptr<TweenState>& state) {
    if (!state->ended()) return false;
    ended.push_back(state);
    return true;
  });
  // Released once out of the list, so what the callbacks held may reach the runner as it goes.
  for (auto& state : ended) state->Release();
}

void TweenRunner::OnShutdown() { ReleaseAll(); }

void TweenRunner::ReleaseAll() {
  // Moved out first: releasing a callback may destroy things that reach for the runner.
  auto tweens = std::move(tweens_);
  tweens_.clear();
  for (auto& state : tweens) state->Release();
}

}  // namespace engine
