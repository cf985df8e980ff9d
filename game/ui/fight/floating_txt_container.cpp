#include "game/ui/fight/floating_txt_container.h"

#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace UI::Screen::TextDisplay {
namespace {

constexpr float kTextOffsetUp = 0.4f;

}  // namespace

void FloatingTxtContainer::SetTxtPos(engine::RectTransform& rect, const glm::vec3& worldPos) {
  const glm::vec3 viewport = engine::Camera::main()->WorldToViewportPoint(worldPos);
  rect.SetAnchors({viewport.x, viewport.y}, {viewport.x, viewport.y});
  rect.set_anchoredPosition3D(viewport);
}

void FloatingTxtContainer::DisableAllChild() {
  for (const auto& txt : showThenDisappearTxtList) txt->owner().SetActive(false);
}

void FloatingTxtContainer::Display(const glm::vec3& posTxt, const std::string& text) {
  engine::Ref<engine::RectTransform> obj = showThenDisappearTxtList[static_cast<std::size_t>(txtCount)];
  obj->GetChild(0)->GetComponent<engine::Text>()->set_text(text);
  SetTxtPos(*obj, posTxt + kTextOffsetUp * glm::vec3(0.0f, 1.0f, 0.0f));
  obj->owner().SetActive(false);
  txtCount = (txtCount + 1) % static_cast<int>(showThenDisappearTxtList.size());
  // While the fight's text layer is down (a fighter healed on its spawn point before the fight
  // shows) the number stays hidden: no one would see it, and a hidden pool runs no routine.
  if (isActiveAndEnabled()) StartCoroutine(ShowAtEndOfFrame(obj));
}

engine::Routine FloatingTxtContainer::ShowAtEndOfFrame(engine::Ref<engine::RectTransform> obj) {
  co_await engine::WaitForEndOfFrame();
  obj->owner().SetActive(true);
}

}  // namespace UI::Screen::TextDisplay
