/*
 * Plays the fighter by sending pointer events to the on-screen stick and attack button. Each
 * update finds the shown controls, picks the nearest living bot or visible crystal, and turns the
 * direction to it into a stick deflection as the camera sees it. The stick is then held, or let go
 * for a sword strike, and the attack button is tapped on a random countdown. The held stick, the
 * crystal list and the countdown carry over between frames, so an update without player, controls
 * or target has to lift the stick finger.
 */
#include "app/autopilot/fight_autopilot.h"

#include <array>
#include <limits>

#include <glm/geometric.hpp>

#include "app/screen_path.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/stick_input_bridge.h"
#include "engine/ui/virtual_button.h"
#include "game/core/ui_manager.h"
#include "game/data/cache_in_game.h"
#include "game/data/common_data.h"
#include "game/gameplay/character/player/player.h"
#include "game/gameplay/character/status/character_status.h"
#include "game/ui/fight/ui_character_control_screen.h"

namespace app {

namespace {

// Pointer ids of the two fingers.
constexpr int kStickFinger = 1;
constexpr int kAttackFinger = 2;
// Frames between taps: a person taps about every third of a second.
constexpr int kMinTapFrames = 14;
constexpr int kMaxTapFrames = 26;
// Frames between looks for the crystals on the floor (they come and go far less often).
constexpr int kCrystalLookFrames = 6;

// The centre of a UI element on the screen, in pixels.
glm::vec2 ScreenCentre(const engine::Component& element) {
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre whatever the element's
  // size.
  const auto rect = element.owner().transformRef().As<engine::RectTransform>();
  const std::array<glm::vec3, 4> corners = rect->GetWorldCorners();
  return (glm::vec2(corners[0]) + glm::vec2(corners[2])) / 2.0f;
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

FightAutopilot::FightAutopilot(std::uint64_t seed) : random_(seed) {}

FightAutopilot::~FightAutopilot() { Release(); }

// Only the stick finger can stay down between frames, since TapAttack lifts the attack finger in
// the same call.
void FightAutopilot::Release() {
  ReleaseStick();
}

engine::Ref<UI::Screen::InFight::UICharacterControlScreen> FightAutopilot::Controls() {
  auto ui = Manager::UIManager::Instance();
  if (!ui) return {};
  // A manager registers its screens once, as it starts: its controls screen is looked up once.
  if (!(ui == controlsOf_)) {
    controls_ =
        ui->GetUI<UI::Screen::InFight::UICharacterControlScreen>(CommonData::ConstUiName::UICharacterControlScreen);
    controlsOf_ = std::move(ui);
  }
  // The lookup is remembered but visibility is not: the screen can be hidden and shown again under
  // the same manager, so this is checked on every call.
  if (!controls_ || !controls_->owner().activeInHierarchy()) return {};
  return controls_;
}

void FightAutopilot::Update() {
  const auto player = Gameplay::Character::Player::Player::Instance();
  const auto controls = Controls();
  if (!player || !player->owner().activeInHierarchy() || !controls || Data::CacheInGame::Instance().FightHasStop) {
    ReleaseStick();
    return;
  }
  const glm::vec3 at = player->transform().position();
  const auto target = NearestTarget(at);
  if (!target) {
    ReleaseStick();
    return;
  }
  const float distance = FlatDistance(at, target->position);
  const float reach = Data::CacheInGame::Instance().PlayerUseBazooka ? BazookaReach : SwordReach;
  // With the sword, a bot 1.2 away is in reach, so the stick is let go and the button tapped,
  // while a crystal 1.2 away is still walked to. With the bazooka, a bot 8 away is shot at while
  // the walk goes on.
  const bool inReach = target->isBot && distance < reach;
  if (inReach && !Data::CacheInGame::Instance().PlayerUseBazooka) {
    ReleaseStick();
  } else {
    HoldStick(controls, StickFor(target->position - at));
  }
  // The countdown runs only on frames with a bot in reach. It starts at 0, so the first such frame
  // taps at once.
  if (inReach && --framesToNextTap_ <= 0) {
    TapAttack(controls);
    framesToNextTap_ = std::uniform_int_distribution<int>(kMinTapFrames, kMaxTapFrames)(random_);
  }
}

std::optional<FightAutopilot::Target> FightAutopilot::NearestTarget(const glm::vec3& from) {
  std::optional<Target> best;
  float bestDistance = std::numeric_limits<float>::max();
  auto consider = [&](const glm::vec3& position, bool isBot) {
    const float d = FlatDistance(from, position);
    // The strict comparison keeps the earlier candidate on a tie, and bots are considered before
    // crystals.
    if (d < bestDistance) {
      bestDistance = d;
      best = Target{position, isBot};
    }
  };
  for (const auto& fighter : Data::CacheInGame::Instance().CharacterBaseInFightList) {
    if (!fighter) continue;
    const auto status = fighter->CharacterStatus();
    // MinusHealth counts damage taken: 100 of 100 is dead and no target.
    if (status->MinusHealth >= status->Health) continue;
    const auto transform = fighter->GetCurrentTransform();
    if (transform && transform->owner().activeInHierarchy()) consider(transform->position(), true);
  }
  // A new arena, or one put away, is looked over again.
  if (crystalsSettled_ && !(crystalField_ && crystalField_->owner().activeInHierarchy())) crystalsSettled_ = false;
  // While the crystals are unsettled, every sixth call searches the scene; once they are settled,
  // the stored list is used as it is.
  if (!crystalsSettled_ && --framesToNextCrystalLook_ <= 0) {
    LookForCrystals();
    framesToNextCrystalLook_ = kCrystalLookFrames;
  }
  for (const auto& [crystal, position] : crystals_) {
    // A crystal whose visual is switched off stays in the list but is passed over, so a pick-up
    // needs no new search.
    if (crystal && crystal->crystalVisualObj && crystal->crystalVisualObj->activeSelf()) consider(position, false);
  }
  return best;
}

void FightAutopilot::LookForCrystals() {
  const std::size_t before = crystals_.size();
  crystals_.clear();
  if (!crystalField_) crystalField_ = FindShown<engine::Transform>("ExpCrystals");
  if (!crystalField_) return;
  for (auto& crystal : crystalField_->GetComponentsInChildren<Gameplay::Item::Crystal::ExpCrystal>(false)) {
    // Read before the reference is moved into the list, after which `crystal` can no longer be
    // relied on.
    const glm::vec3 position = crystal->transform().position();
    crystals_.push_back({std::move(crystal), position});
  }
  // While they are being scattered, crystals appear every frame; none came since the last look,
  // so they are all there.
  crystalsSettled_ = !crystals_.empty() && crystals_.size() == before;
}

// Projects the direction onto the camera's flat right and forward axes. With the camera facing +x,
// right is (0, 0, -1), so a target at (0, 0, -2) gives (2, 0), scaled to (1, 0): full right.
glm::vec2 FightAutopilot::StickFor(const glm::vec3& worldDirection) {
  glm::vec3 forward(0.0f, 0.0f, 1.0f);
  if (const auto camera = engine::Camera::main()) forward = camera->transform().forward();
  forward.y = 0.0f;
  // A camera looking straight down leaves no flat direction, and normalizing a zero vector would
  // give NaN, so world z stands in.
  if (glm::length(forward) < 1e-4f) forward = {0.0f, 0.0f, 1.0f};
  forward = glm::normalize(forward);
  const glm::vec3 right(forward.z, 0.0f, -forward.x);
  const glm::vec2 stick(glm::dot(worldDirection, right), glm::dot(worldDirection, forward));
  const float length = glm::length(stick);
  return length < 1e-4f ? glm::vec2(0.0f) : stick / length;
}

void FightAutopilot::HoldStick(const engine::Ref<UI::Screen::InFight::UICharacterControlScreen>& controls,
                               const glm::vec2& deflection) {
  const auto stick = controls->uiCanvasControllerInput->stick();
  if (!stick) return;
  if (!stickHeld_) {
    stickCentre_ = ScreenCentre(*stick);
    engine::PointerInput::Down(kStickFinger, stickCentre_);
    stickHeld_ = true;
  }
  // The deflection has length 1 or 0, so the finger rests at the handle's full range or at the
  // centre. It is measured from the centre stored at touch-down, not from the last position.
  engine::PointerInput::Move(kStickFinger, stickCentre_ + deflection * stick->handleRange());
}

void FightAutopilot::ReleaseStick() {
  // Callers may release on every frame; only the first call after a hold sends the Up.
  if (!stickHeld_) return;
  stickHeld_ = false;
  engine::PointerInput::Up(kStickFinger, stickCentre_);
}

void FightAutopilot::TapAttack(const engine::Ref<UI::Screen::InFight::UICharacterControlScreen>& controls) {
  // Still up after the stick's move (which could have put the controls away)?
  if (!controls || !controls->owner().activeInHierarchy() || !controls->uiVirtualButton) return;
  const glm::vec2 at = ScreenCentre(*controls->uiVirtualButton);
  engine::PointerInput::Down(kAttackFinger, at);
  engine::PointerInput::Up(kAttackFinger, at);
}

}  // namespace app
