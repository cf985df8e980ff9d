#include "game/ui/fight/status_txt_container.h"

#include "engine/tween/tweens.h"

namespace UI::TextDisplay {

void StatusTxtContainer::DisplayKillStatusTxt() {
  const int count = static_cast<int>(killStatus.size());
  const int kills = killCount;
  killCount = kills + 1;
  int index = kills - 1;
  if (index >= count) {
    index = count - 1;
    killCount = count + 1;
  }
  // The first kill of a spree, or no banners at all.
  if (killCount < 2) return;

  const auto banner = killStatus[static_cast<std::size_t>(index)];
  banner->owner().SetActive(false);
  // While the fight's text layer is down (a shot in flight kills after the player's death) the
  // banner stays hidden: a hidden container runs no routine.
  if (isActiveAndEnabled()) StartCoroutine(ShowAtEndOfFrame(banner));

  stopKillingSpreeTween.Kill();
  stopKillingSpreeTween = engine::TweenInt(SpreeWindowSeconds, 0, SpreeWindowSeconds, [](int) {}, Self())
                              .SetEase(engine::Ease::Linear)
                              .OnComplete([this] { StopKillingSpree(); });
}

engine::Routine StatusTxtContainer::ShowAtEndOfFrame(engine::Ref<engine::RectTransform> banner) {
  co_await engine::WaitForEndOfFrame();
  banner->owner().SetActive(true);
}

void StatusTxtContainer::DisableAllChild() {
  for (const auto& banner : killStatus) banner->owner().SetActive(false);
}

}  // namespace UI::TextDisplay
