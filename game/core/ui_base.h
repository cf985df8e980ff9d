#pragma once

#include <functional>

#include "engine/animation/playable_director.h"
#include "engine/core/engine.h"

namespace UI {

// Base of every screen and popup. Each time the screen's object becomes active it refreshes
// itself (EnableFunc) and plays its intro; closing plays the outro first when there is one.
class UIBase : public engine::Component {
 public:
  // PlayIntro is in the method table, so events bound by name can play the intro.
  UIBase();

  // Either may be none.
  engine::Ref<engine::PlayableDirector> introAnimation;
  engine::Ref<engine::PlayableDirector> outroAnimation;

  // With an outro: plays it, waits its duration in scaled time, then runs `callback` and hides
  // the screen. Without one, or when the screen is already hidden: both at once.
  void CloseAndDoCallBack(std::function<void()> callback);
  void PlayIntro();

  // A screen that must close at once, without an outro: the registry refuses one that has an
  // outro when it is registered.
  virtual bool ClosesWithoutOutro() const { return false; }

 protected:
  virtual void EnableFunc() {}
  void OnEnable() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine CloseAfterOutro(std::function<void()> callback);
};

}  // namespace UI
