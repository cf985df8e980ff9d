#include "game/core/ui_base.h"

namespace UI {

UIBase::UIBase() { RegisterMethod("PlayIntro", &UIBase::PlayIntro); }

void UIBase::OnEnable() {
  EnableFunc();
  if (introAnimation) introAnimation->Play();
}

void UIBase::PlayIntro() {
  if (introAnimation) introAnimation->Play();
}

void UIBase::CloseAndDoCallBack(std::function<void()> callback) {
  // A hidden screen cannot run the outro's wait; the return to the lobby closes screens that
  // may already be hidden, so the continuation then runs at once.
  if (outroAnimation && owner().activeInHierarchy()) {
    outroAnimation->Play();
    StartCoroutine(CloseAfterOutro(std::move(callback)));
    return;
  }
  if (callback) callback();
  owner().SetActive(false);
}

engine::Routine UIBase::CloseAfterOutro(std::function<void()> callback) {
  co_await engine::WaitForSeconds(outroAnimation->duration());
  if (callback) callback();
  owner().SetActive(false);
}

void UIBase::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(introAnimation);
  map.Remap(outroAnimation);
}

}  // namespace UI
