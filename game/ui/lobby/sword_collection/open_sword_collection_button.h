#pragma once

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace UI::Screen::Sword {

// The home screen's button to the sword collection. At its start a profile that owns no sword
// gets the table's first "Default" sword, owned and current; a profile that owns swords but has
// no current one (an older profile) makes its first owned sword current. The lobby model shows
// the current sword when it is next enabled.
class OpenSwordCollectionButton : public engine::Component {
 public:
  engine::Ref<engine::Button> openBtn;

  void OnOpenBtn();

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(openBtn); }
};

}  // namespace UI::Screen::Sword
