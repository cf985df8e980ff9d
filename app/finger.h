#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace app {

// What a person's finger can do on the screen: only what is shown, enabled and on top can be
// pressed. Buttons are known by their paths (see screen_path.h), as a player knows them by their
// look and place.
class Finger {
 public:
  // The button of that name on screen that a tap at its centre would reach; none otherwise.
  static engine::Ref<engine::Button> Find(const std::string& name);
  // Every button of that name on screen that a tap would reach, in creation order.
  static std::vector<engine::Ref<engine::Button>> FindAll(const std::string& name);
  static bool CanTap(const std::string& name) { return static_cast<bool>(Find(name)); }
  // Presses and lifts at the button's centre; false when it is not there to press.
  static bool Tap(const std::string& name);
  static void Tap(const engine::Button& button);
};

}  // namespace app
