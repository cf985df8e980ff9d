#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace UI::Screen::TextDisplay {

// A pool of floating numbers over fighters, used in turn: a new number reuses the oldest object,
// even while that one still shows. Each pooled object holds its text as its first child.
class FloatingTxtContainer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> showThenDisappearTxtList;
  int txtCount = 0;

  // Anchors the rectangle at the main camera's viewport point of worldPos.
  static void SetTxtPos(engine::RectTransform& rect, const glm::vec3& worldPos);
  void DisableAllChild();

 protected:
  // Writes `text` into the next pooled object placed over posTxt and shows it at the end of the
  // frame.
  void Display(const glm::vec3& posTxt, const std::string& text);
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(showThenDisappearTxtList); }

 private:
  engine::Routine ShowAtEndOfFrame(engine::Ref<engine::RectTransform> obj);
};

class DamageTxtContainer : public FloatingTxtContainer {
 public:
  void DisplayDamageTxt(const glm::vec3& posTxt, int damageVal) { Display(posTxt, std::to_string(damageVal)); }
};

class HealthTxtContainer : public FloatingTxtContainer {
 public:
  void DisplayHealthTxt(const glm::vec3& posTxt, int healthVal) { Display(posTxt, "+" + std::to_string(healthVal)); }
};

}  // namespace UI::Screen::TextDisplay
