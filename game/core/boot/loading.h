#pragma once

#include "engine/core/engine.h"
#include "engine/ui/image.h"

// The loading scene's boot sequence: fills the bar in steps while it starts the ad manager and
// loads the lobby on top, hides its camera once the lobby is in, asks for the app-open ad and the
// banner, reports the app opening, then unloads the loading and boot scenes. Every wait is in
// scaled game time.
class Loading : public engine::Component {
 public:
  Loading();

  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::GameObject> loadingCamera;

  // Scheduled by name ("RunLoading"), one frame's time after the start.
  void RunLoading();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine IERunLoading();
  // The bar's fill toward `amount` over `seconds`, with the tween library's default easing.
  void FillBar(float amount, double seconds);
};
