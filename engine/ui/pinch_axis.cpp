/*
 * Keeps the last position of up to two pointers and adds each change of their distance to a
 * FrameDelta, which is scaled by the sensitivity when read. Wheel steps enter the same sum without
 * touching the pointers.
 */
#include "engine/ui/pinch_axis.h"

#include <algorithm>

namespace engine {

PinchAxis::PinchAxis(const PinchAxis& other)
    : Component(other), PointerHandler(other), sensitivity_(other.sensitivity_) {}

// Only a pair of fingers or the wheel adds a change; a finger lifting clears it.
float PinchAxis::value() const { return distanceChange_.Value().x * sensitivity_; }

void PinchAxis::AddSpread(float pixels) {
  if (isActiveAndEnabled()) distanceChange_.Add({pixels, 0.0f});
}

float PinchAxis::Distance() const { return glm::distance(pointers_[0].position, pointers_[1].position); }

void PinchAxis::OnPointerDown(const PointerEvent& event) {
  if (pointers_.size() >= 2 || !isActiveAndEnabled()) return;
  for (const auto& pointer : pointers_) {
    if (pointer.pointerId == event.pointerId) return;
  }
  pointers_.push_back(event);
}

void PinchAxis::OnDrag(const PointerEvent& event) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [&](const PointerEvent& pointer) { return pointer.pointerId == event.pointerId; });
  if (it == pointers_.end()) return;
  // A lone pointer is still followed, so the pair starts from its true distance when the second
  // lands.
  if (!isPinching()) {
    it->position = event.position;
    return;
  }
  // Measured around the single position update: fingers 100 pixels apart that end up 130 apart add
  // 30.
  float before = Distance();
  it->position = event.position;
  distanceChange_.Add({Distance() - before, 0.0f});
}

void PinchAxis::OnPointerUp(const PointerEvent& event) {
  // A new pair starts from its own distance.
  if (std::erase_if(pointers_, [&](const PointerEvent& pointer) { return pointer.pointerId == event.pointerId; }) > 0) {
    distanceChange_.Clear();
  }
}

void PinchAxis::OnDisable() {
  pointers_.clear();
  distanceChange_.Clear();
}

}  // namespace engine
