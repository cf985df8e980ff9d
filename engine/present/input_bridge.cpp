/*
 * Translates SDL events into the game's own input: mouse and fingers become pointer calls in
 * screen coordinates, the wheel becomes pinch spread, and keys become movement and attack.
 * Pointer, wheel and attack events take effect inside Handle, while movement keys only set flags
 * that BeginFrame turns into one move vector. set_windowSize must follow each resize, as the
 * mapping from window to screen depends on it.
 */
#include "engine/present/input_bridge.h"

#include <SDL2/SDL.h>

#include "engine/core/game_object.h"
#include "engine/ui/pinch_axis.h"
#include "engine/ui/player_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/virtual_button.h"

namespace engine {

InputBridge::InputBridge(glm::vec2 screenSize) : screenSize_(screenSize) {
  // Fits the screen into its own size until set_windowSize supplies the real one.
  fit_ = ScreenFit::Into(screenSize, screenSize);
}

void InputBridge::set_windowSize(glm::ivec2 size) {
  windowSize_ = size;
  fit_ = ScreenFit::Into(glm::vec2(size), screenSize_);
}

void InputBridge::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report touches as mouse events, marked SDL_TOUCH_MOUSEID; skipping those
      // keeps one finger from pressing as two pointers.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID || mouseDown_) break;
      mouseDown_ = true;
      PointerInput::Down(kMousePointer, fit_.WindowToScreen({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEMOTION:
      // Only a drag with the button held: a stray motion of the pointer alone is no touch.
      if (!mouseDown_ || (event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID) break;
      PointerInput::Move(kMousePointer, fit_.WindowToScreen({event.motion.x, event.motion.y}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      PointerInput::Up(kMousePointer, fit_.WindowToScreen({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEWHEEL: {
      const float notches = event.wheel.preciseY;
      for (const Ref<PinchAxis>& pinch : FindObjectsOfType<PinchAxis>()) pinch->AddSpread(notches * kWheelSpread);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide is 400
      // before the mapping.
      const glm::vec2 point = fit_.WindowToScreen(glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(windowSize_));
      const long long finger = static_cast<long long>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        if (fingers_.contains(finger)) break;
        // SDL's finger ids are 64-bit, so a touch gets an int id of its own, kept in fingers_
        // until the finger lifts.
        const int id = nextFinger_++;
        fingers_.emplace(finger, id);
        PointerInput::Down(id, point);
        break;
      }
      auto it = fingers_.find(finger);
      // A finger whose press was not recorded has no id, so its moves and lift are dropped.
      if (it == fingers_.end()) break;
      if (event.type == SDL_FINGERMOTION) {
        PointerInput::Move(it->second, point);
      } else {
        PointerInput::Up(it->second, point);
        fingers_.erase(it);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key sends repeated key-down events; only the first press and the release count.
      if (event.key.repeat == 0) Key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
      break;
    default: break;
  }
}

void InputBridge::Key(int keycode, bool down) {
  switch (keycode) {
    case SDLK_w: case SDLK_UP: up_ = down; break;
    case SDLK_s: case SDLK_DOWN: down_ = down; break;
    case SDLK_a: case SDLK_LEFT: left_ = down; break;
    case SDLK_d: case SDLK_RIGHT: right_ = down; break;
    case SDLK_SPACE:
      if (down) {
        PressAttack();
      } else {
        ReleaseAttack();
      }
      break;
    default: break;
  }
}

glm::vec2 InputBridge::KeyboardMove() const {
  glm::vec2 move(static_cast<float>(right_) - static_cast<float>(left_), static_cast<float>(up_) - static_cast<float>(down_));
  // Diagonals are cut to length 1, so (1, 1) becomes about (0.71, 0.71). Zero, which opposite keys
  // also give, is returned as it is because normalizing it would divide by zero.
  return move == glm::vec2(0.0f) ? move : glm::normalize(move);
}

void InputBridge::BeginFrame() {
  const glm::vec2 move = KeyboardMove();
  const bool moving = move != glm::vec2(0.0f);
  // Released keys stop the player once; otherwise the stick keeps what it set.
  if (!moving && !keyboardMoved_) return;
  for (const Ref<PlayerInput>& input : FindObjectsOfType<PlayerInput>()) {
    if (input->enabled()) input->set_move(move);
  }
  // Remembers whether keys drove this frame, so the first frame without them sends one zero move
  // and later ones send nothing.
  keyboardMoved_ = moving;
}

void InputBridge::PressAttack() {
  if (attackHeld_) return;
  attackHeld_ = true;
  // The first interactable button takes the press; player inputs are set directly only when there
  // is none.
  for (const Ref<VirtualButton>& button : FindObjectsOfType<VirtualButton>()) {
    if (!button->IsInteractable()) continue;
    const auto* rect = dynamic_cast<const RectTransform*>(&button->transform());
    const auto corners = rect != nullptr ? rect->GetWorldCorners() : std::array<glm::vec3, 4>{};
    // Without a RectTransform the corners are all zero, and the press lands at (0, 0).
    const glm::vec2 center = glm::vec2(corners[0] + corners[2]) * 0.5f;
    button->OnPointerDown({kKeyboardPointer, center});
    // Kept so the release reaches the button that took the press, whichever one a new search would
    // find first.
    pressedButton_ = button;
    return;
  }
  for (const Ref<PlayerInput>& input : FindObjectsOfType<PlayerInput>()) input->set_attack(true);
}

void InputBridge::ReleaseAttack() {
  // A release without a recorded press must not clear an attack that something else set.
  if (!attackHeld_) return;
  attackHeld_ = false;
  if (pressedButton_) {
    pressedButton_->OnPointerUp({kKeyboardPointer, glm::vec2(0.0f)});
    pressedButton_ = {};
    return;
  }
  for (const Ref<PlayerInput>& input : FindObjectsOfType<PlayerInput>()) input->set_attack(false);
}

}  // namespace engine
