/*
 * Shared helpers that build UI elements for the tests, setting their layout through the same
 * setters the tests check.
 */
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

// A UI element with anchors, size and anchored position, under `parent`.
inline engine::RectTransform& Element(const engine::Ref<engine::Transform>& parent, std::string name,
                                      glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 sizeDelta,
                                      glm::vec2 anchoredPosition = glm::vec2(0.0f)) {
  auto object = engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent);
  // The cast is unchecked; it holds because `CreateWith` was asked for a RectTransform. Callers
  // get a plain reference, valid only while the element lives.
  auto& rect = static_cast<engine::RectTransform&>(object->transform());
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_sizeDelta(sizeDelta);
  rect.set_anchoredPosition(anchoredPosition);
  return rect;
}

inline engine::Ref<engine::Transform> RefOf(engine::Transform& transform) {
  return transform.Self<engine::Transform>();
}

}  // namespace ui_test
