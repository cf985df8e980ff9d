/*
 * Gathers the health bars of the player and the bots under one full-screen layer and moves them
 * after their fighters each frame. Assigning fills three parallel lists, for bars, anchors and
 * head helpers, and the frame update reads them by the same index. Disabling drops the player's
 * references at once but clears the bots' lists over several frames in a task that outlives the
 * call. The player's last noted position is kept for measuring distances when the anchor is gone.
 */
#include "game/ui/fight/ui_health_bar_container_screen.h"

#include <glm/geometric.hpp>

#include "game/data/common_data.h"
#include "game/gameplay/arena/bots/head_renderer_helper.h"
#include "game/gameplay/character/i_character_base.h"
#include "game/gameplay/character/player/player.h"
#include "game/ui/fight/floating_txt_container.h"
#include "game/ui/fight/health_bar.h"

namespace UI::HealthBar {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

engine::Ref<engine::RectTransform> BarRect(const engine::Ref<HealthBar>& bar) {
  return bar->owner().transformRef().As<engine::RectTransform>();
}

}  // namespace

engine::Ref<UIHealthBarContainerScreen> UIHealthBarContainerScreen::Build(const engine::Ref<engine::Transform>& parent) {
  auto object = engine::GameObject::CreateWith<engine::RectTransform>(CommonData::ConstUiName::UIHealthBarContainerScreen,
                                                                      parent);
  auto rect = object->transformRef().As<engine::RectTransform>();
  rect->set_anchorMin({0.0f, 0.0f});
  rect->set_anchorMax({1.0f, 1.0f});
  auto screen = object->AddComponent<UIHealthBarContainerScreen>();
  object->SetActive(false);
  return screen;
}

void UIHealthBarContainerScreen::AssignCharacterHealthBars(
    const std::vector<engine::Ref<Gameplay::Character::ICharacterBase>>& enemies) {
  // A held player's bar marks the layer as already filled, so a repeated call can't add the same
  // bots twice. OnDisable clears the reference and so opens the way for the next fight.
  if (playerHPBar) return;
  auto player = Gameplay::Character::Player::Player::Instance();
  if (player && player->healthBar) {
    playerHPBar = BarRect(player->healthBar);
    playerHpAnchor = player->healthBar->followAnchor;
    Adopt(*playerHPBar);
  }
  // A null enemy is skipped before anything is pushed, which keeps index i the same bot in all
  // three lists. A bot's bar is used unchecked, so each enemy given here must have one.
  for (const auto& enemy : enemies) {
    if (!enemy) continue;
    const auto bar = enemy->HealthBar();
    auto rect = BarRect(bar);
    Adopt(*rect);
    enemyHPBars.push_back(rect);
    enemyHpAnchors.push_back(bar->followAnchor);
    headRendererHelpers.push_back(enemy->HeadRendererHelper());
  }
}

// Moves the bar under this layer, turns it to the identity rotation so that it lies flat in it,
// and hides it until something shows it.
void UIHealthBarContainerScreen::Adopt(engine::RectTransform& bar) {
  bar.SetParent(owner().transformRef(), true);
  bar.set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  bar.owner().SetActive(false);
}

void UIHealthBarContainerScreen::SetPosHpBar(engine::RectTransform& rect, const glm::vec3& worldPos) {
  UI::Screen::TextDisplay::FloatingTxtContainer::SetTxtPos(rect, worldPos);
}

void UIHealthBarContainerScreen::Update() {
  // Each place is read once: placing and showing the bars moves none of them.
  const bool playerSeen = static_cast<bool>(playerHpAnchor);
  const glm::vec3 playerNow = playerSeen ? playerHpAnchor->position() : playerPos;
  // Only the position is set here; whether the player's bar is active is left alone.
  if (playerSeen) SetPosHpBar(*playerHPBar, playerNow + OffsetUp * kUp);
  for (std::size_t i = 0; i < enemyHPBars.size(); ++i) {
    auto& bar = enemyHPBars[i];
    if (!bar) continue;
    const auto& anchor = enemyHpAnchors[i];
    const auto& head = headRendererHelpers[i];
    if (!anchor || !head) {
      bar->owner().SetActive(false);
      continue;
    }
    const glm::vec3 at = anchor->position();
    const glm::vec3 apart = at - playerNow;
    // Comparing squares avoids a root: a bot 14 units away gives 196 and is near, one 15 units
    // away gives 225 and is not.
    const bool near = glm::dot(apart, apart) <= ShowDistanceSquared;
    // A bot too far away is hidden whether its head is seen or not; when the player's place is
    // already the one last seen, seeing the head would change nothing, so it is not looked at.
    if ((!near && playerNow == playerPos) || !head->CheckIfVisible()) {
      bar->owner().SetActive(false);
      continue;
    }
    // Reached only when a head is seen, at whatever distance, so the stored place can lag behind
    // the player while no bot is in view.
    playerPos = playerNow;
    if (near) {
      SetPosHpBar(*bar, at + OffsetUp * kUp);
      bar->owner().SetActive(true);
    } else {
      bar->owner().SetActive(false);
    }
  }
}

// The player's bar is let go, not destroyed, since only the bots' bars are this layer's to
// destroy.
void UIHealthBarContainerScreen::OnDisable() {
  playerHPBar = {};
  playerHpAnchor = {};
  ClearEnemyHpList();
}

void UIHealthBarContainerScreen::ClearEnemyHpList() { ClearOneBarPerFrame(Self<UIHealthBarContainerScreen>()).Forget(); }

// Takes its own reference to the screen because the work goes on across frames, and tests it after
// each wait in case the screen was destroyed meanwhile. The loop runs over a copy of the list, so
// a change to the list during a wait can't upset the iteration.
engine::Task<> UIHealthBarContainerScreen::ClearOneBarPerFrame(engine::Ref<UIHealthBarContainerScreen> self) {
  if (self->enemyHPBars.empty()) co_return;
  for (const auto& bar : std::vector(self->enemyHPBars)) {
    if (bar) engine::Destroy(bar->gameObject());
    co_await engine::Async::WaitForEndOfFrame();
    if (!self) co_return;
  }
  // The lists are emptied only after the last bar reads as null, that is, once its destruction has
  // taken effect.
  const auto last = self->enemyHPBars.back();
  co_await engine::Async::WaitUntil([last] { return !last; });
  if (!self) co_return;
  self->headRendererHelpers.clear();
  self->enemyHPBars.clear();
  self->enemyHpAnchors.clear();
}

void UIHealthBarContainerScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIBase::RemapReferences(map);
  map.Remap(playerHPBar);
  map.Remap(playerHpAnchor);
  map.Remap(enemyHPBars);
  map.Remap(enemyHpAnchors);
}

}  // namespace UI::HealthBar
