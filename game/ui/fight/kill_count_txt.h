#pragma once

#include <any>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::Screen::InFight {

// The player's kill counter on the fight HUD. "PrepareFightSignal" zeroes it, so every fight
// starts at 0 although the screen lives on from fight to fight.
class KillCountTxt : public engine::Component {
 public:
  engine::Ref<engine::Text> killCountTxt;
  int killCount = 0;

  void ResetKill(const std::any& data);
  // One more kill by the player's fighter.
  void PlusKillCount();
  int GetKillCount() const { return killCount; }

 protected:
  // Registered at creation rather than at the first frame: the first fight's signal comes in the
  // very frame the screen is first shown.
  void Awake() override;
  void OnEnable() override { UpdateText(); }
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(killCountTxt); }

 private:
  void UpdateText();
};

}  // namespace UI::Screen::InFight
