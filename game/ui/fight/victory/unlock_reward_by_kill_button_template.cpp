/*
 * Creates the objects of the kill-reward widget and stores each one the widget drives in its
 * matching field. Texts and pictures are left unset, since the widget fills them when it chooses a
 * reward. Unlike the fight's screens, the root is not switched off here.
 */
#include "game/ui/fight/victory/unlock_reward_by_kill_button_template.h"

#include <string>

#include "engine/ui/rect_transform.h"

namespace UI::Screen::Victory {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

Ref<GameObject> Element(const std::string& name, const Ref<Transform>& parent) {
  return GameObject::CreateWith<engine::RectTransform>(name, parent);
}

}  // namespace

Ref<UnlockRewardByKillButton> UnlockRewardByKillButtonTemplate::Build(const Ref<Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = Element("UnlockRewardByKillButton", parent);
  // OnEnable uses the tick, the button, the texts and the images without checking them, so all the
  // fields below must be set before it runs.
  auto widget = root->AddComponent<UnlockRewardByKillButton>();
  const auto at = root->transformRef();
  widget->unlockTypeTxt = Element("UnlockType", at)->AddComponent<engine::Text>();
  widget->rewardImage = Element("Reward", at)->AddComponent<engine::Image>();
  widget->tickObj = Element("Tick", at);
  widget->tickObj->AddComponent<engine::Image>();
  widget->tickObj->SetActive(false);
  auto bar = Element("ProgressBar", at);
  bar->AddComponent<engine::Image>();
  widget->progressFill = Element("Fill", bar->transformRef())->AddComponent<engine::Image>();
  widget->progressFill->set_type(engine::Image::Type::Filled);
  widget->killCount = Element("KillCount", bar->transformRef())->AddComponent<engine::Text>();
  auto adButton = Element("WatchAdsBtn", at);
  adButton->AddComponent<engine::Image>();
  widget->watchAdsBtn = adButton->AddComponent<engine::Button>();
  // A child of the ad button, so the "+7" disappears together with the button when a reward is
  // granted.
  widget->killOnWatchAds = Element("KillOnWatchAds", adButton->transformRef())->AddComponent<engine::Text>();
  return widget;
}

}  // namespace UI::Screen::Victory
