#pragma once

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::Screen::InFight {

// The player's kill counter on the fight HUD.
class KillCountTxt : public engine::Component {
 public:
  engine::Ref<engine::Text> killCountTxt;
  int killCount = 0;

  void PlusKillCount();
  int GetKillCount() const { return killCount; }

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(killCountTxt); }

 private:
  void UpdateText();
};

}  // namespace UI::Screen::InFight
