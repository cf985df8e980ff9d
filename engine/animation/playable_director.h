#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/animation_module.h"
#include "engine/animation/timeline_asset.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

enum class PlayState { Stopped, Playing, Paused };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime };

// Plays a TimelineAsset. Play starts from the start (events at time 0 fire within Play); time
// runs in scaled game time, or unscaled with DirectorUpdateMode::UnscaledGameTime. An event fires
// once when the time reaches it, on every component of its track's bound object that has the
// method (SendMethodToComponents). At the end the events up to the duration fire and the director
// stops (state Stopped, time 0). Switching the object off stops it without events.
class PlayableDirector : public Component, private AnimationModule::Client {
 public:
  explicit PlayableDirector(TimelineAssetPtr asset = nullptr);
  // Copies the asset, update mode and bindings (remapped into a copied tree); the copy is stopped.
  PlayableDirector(const PlayableDirector& other);

  const TimelineAssetPtr& playableAsset() const { return asset_; }
  // Stops the current one first.
  void set_playableAsset(TimelineAssetPtr asset);
  DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
  void set_timeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }

  void SetBinding(const std::string& track, const Ref<GameObject>& target) { bindings_[track] = target; }
  Ref<GameObject> GetBinding(std::string_view track) const;

  // From the start, also when playing or paused. Needs an asset and an active, enabled director
  // (else a warning and nothing).
  void Play();
  void Stop();
  void Pause();
  // Goes on from where Pause held it.
  void Resume();

  PlayState state() const { return state_; }
  double time() const { return time_; }
  // The asset's duration (0 without one).
  double duration() const { return asset_ ? asset_->duration() : 0.0; }

 protected:
  void RemapReferences(const ReferenceMap& map) override;
  void OnEnable() override { StartAnimating(); }
  void OnDisable() override;
  // Bindings hold their objects; one bound to this director's own tree would keep it alive.
  void OnDestroy() override { bindings_.clear(); }

 private:
  void Advance() override;
  // Fires the events due up to `time` and moves the cursor past them; false when an event
  // stopped or restarted the director.
  bool FireEventsUpTo(double time);

  TimelineAssetPtr asset_;
  DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
  std::map<std::string, Ref<GameObject>, std::less<>> bindings_;
  PlayState state_ = PlayState::Stopped;
  double time_ = 0.0;
  std::size_t nextEvent_ = 0;
  unsigned playCount_ = 0;  // changes with every Play and Stop, so event loops notice
};

}  // namespace engine
