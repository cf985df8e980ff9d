#pragma once

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "game/core/ui_base.h"

namespace UI::Screen::BodyPartTutorial {

// A popup that explains wings and tails with a picture and a highlight. Nothing opens it yet.
class TutorialBodyPartPopup : public UI::UIBase {
 public:
  engine::SpritePtr imageWingTutorial;
  engine::SpritePtr imageTailTutorial;
  engine::Ref<engine::Image> imageTutorial;
  engine::Ref<engine::GameObject> maskLight;

  // Shows the popup with that picture at its own size.
  void Init(const engine::SpritePtr& sprite);
  void SetActive(bool isActive) { owner().SetActive(isActive); }
  // The highlight moves to a world position.
  void SetPositionMask(const glm::vec3& pos) { maskLight->transform().set_position(pos); }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::BodyPartTutorial
