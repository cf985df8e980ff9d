#pragma once

#include "engine/core/engine.h"
#include "engine/core/interval_timer.h"

// The no-internet overlay of the whole app: once a second of unscaled time, from one second
// after its start and for the life of the process, the overlay is shown exactly while the network
// is unreachable. It is set again every second, changed or not. Lives on a kept-alive object of
// the boot scene.
class InternetHandler : public engine::Component {
 public:
  // The overlay; when not set at creation, the object of this object's first child.
  engine::Ref<engine::GameObject> internetNotAvailableCanvas;
  // The once-a-second reachability watch.
  engine::IntervalTimer internetObservable;

  InternetHandler() = default;
  // Copies the overlay reference; the copy's watch starts at its own start.
  InternetHandler(const InternetHandler& other);

  void InitializeInternetCheck();
  // Sets the overlay's active state when there is an overlay.
  void ShowInternetNotAvailableCanvas(bool state);

  bool isInternetAvailable() const;
  bool InternetAvailable() const { return isInternetAvailable(); }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
  void Awake() override;
  void Start() override { InitializeInternetCheck(); }
  // The watch is bound to this component's memory, so it ends with it.
  void OnDestroy() override { internetObservable.Dispose(); }
};
