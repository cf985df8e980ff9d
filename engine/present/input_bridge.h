#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/present/screen_fit.h"

union SDL_Event;

namespace engine {

class VirtualButton;

// A window's mouse, touch and keyboard as a phone's touches and the player's controls, on the
// current runtime:
// - the left mouse button and every finger go to PointerInput as touches in screen pixels, so
//   buttons are clicked, and the stick, touch pad and pinch are driven, as on a phone;
// - the wheel zooms as a pinch (every active PinchAxis);
// - WASD or the arrow keys move every active PlayerInput while held; space presses the first
//   active on-screen attack button as a finger would (or holds the players' attack without one).
class InputBridge {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr int kKeyboardPointer = 99;
  static constexpr int kFirstFingerPointer = 1;
  // Pinch pixels per wheel notch.
  static constexpr float kWheelSpread = 60.0f;

  explicit InputBridge(glm::vec2 screenSize = {1080.0f, 1920.0f});

  // The window's size in its own units (mouse coordinates): where the screen sits in it.
  void set_windowSize(glm::ivec2 size);
  const ScreenFit& fit() const { return fit_; }

  void Handle(const SDL_Event& event);
  // Before each step: the held movement keys onto the players' move input.
  void BeginFrame();

 private:
  void Key(int keycode, bool down);
  glm::vec2 KeyboardMove() const;
  void PressAttack();
  void ReleaseAttack();

  glm::vec2 screenSize_;
  ScreenFit fit_;
  glm::ivec2 windowSize_{0};
  bool mouseDown_ = false;
  std::map<long long, int> fingers_;  // SDL finger id -> pointer id
  int nextFinger_ = kFirstFingerPointer;
  bool up_ = false, down_ = false, left_ = false, right_ = false;
  bool keyboardMoved_ = false;  // the last frame's move came from the keys
  bool attackHeld_ = false;
  Ref<VirtualButton> pressedButton_;
};

}  // namespace engine
