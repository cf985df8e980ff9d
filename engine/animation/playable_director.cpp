#include "engine/animation/playable_director.h"

#include "engine/animation/method_dispatch.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/time_state.h"

namespace engine {

PlayableDirector::PlayableDirector(TimelineAssetPtr asset) : asset_(std::move(asset)) {}

PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Component(other),
      AnimationModule::Client(other),
      asset_(other.asset_),
      updateMode_(other.updateMode_),
      bindings_(other.bindings_) {}

void PlayableDirector::set_playableAsset(TimelineAssetPtr asset) {
  Stop();
  asset_ = std::move(asset);
}

Ref<GameObject> PlayableDirector::GetBinding(std::string_view track) const {
  auto it = bindings_.find(track);
  return it == bindings_.end() ? Ref<GameObject>() : it->second;
}

void PlayableDirector::RemapReferences(const ReferenceMap& map) {
  for (auto& [track, target] : bindings_) map.Remap(target);
}

void PlayableDirector::Play() {
  if (!asset_ || !isActiveAndEnabled()) {
    Log::Warning("Director of '" + name() + "' cannot play: " +
                 (asset_ ? "it is not active and enabled" : "it has no timeline"));
    return;
  }
  ++playCount_;
  state_ = PlayState::Playing;
  time_ = 0.0;
  nextEvent_ = 0;
  FireEventsUpTo(0.0);
}

void PlayableDirector::Stop() {
  ++playCount_;
  state_ = PlayState::Stopped;
  time_ = 0.0;
  nextEvent_ = 0;
}

void PlayableDirector::Pause() {
  if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Resume() {
  if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void PlayableDirector::OnDisable() {
  StopAnimating();
  if (state_ != PlayState::Stopped) Stop();
}

void PlayableDirector::Advance() {
  if (state_ != PlayState::Playing) return;
  const TimeState& clock = Runtime::Current().time();
  time_ += updateMode_ == DirectorUpdateMode::UnscaledGameTime ? clock.unscaledDeltaTime : clock.deltaTime;
  const bool finished = time_ + TimeState::kTimeEpsilon >= asset_->duration();
  if (finished) time_ = asset_->duration();
  if (FireEventsUpTo(time_) && finished) Stop();
}

bool PlayableDirector::FireEventsUpTo(double time) {
  const unsigned play = playCount_;
  const auto keepSelf = shared_from_this();  // an event may destroy this director's object at once
  const TimelineAssetPtr asset = asset_;     // or swap the asset
  const auto& events = asset->events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= time + TimeState::kTimeEpsilon) {
    const TimelineEvent& event = events[nextEvent_++];
    Ref<GameObject> target = GetBinding(event.track);
    if (target.get() == nullptr) {
      Log::Warning("Timeline '" + asset->name() + "' on '" + name() + "': track '" + event.track +
                   "' is not bound, event '" + event.method + "' dropped");
    } else if (target && SendMethodToComponents(*target, event.method) == 0) {
      Log::Error("Timeline event '" + event.method + "' of '" + asset->name() + "' on '" + target->name() +
                 "' has no receiver");
    }
    if (playCount_ != play) return false;
  }
  return true;
}

}  // namespace engine
