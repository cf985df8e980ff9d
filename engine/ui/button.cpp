/*
 * Runs the click listeners while the button is interactable, for pointer and code alike.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

}  // namespace engine
