#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"

namespace UI::Screen::Victory {

// A row of stars, the first ones lit.
class StarContainer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> starList;
  engine::SpritePtr activeStar;
  engine::SpritePtr notActiveStar;

  // The first `numberOfActiveStar` stars take the lit sprite, the others the unlit one, each at
  // its sprite's own size.
  void ActiveStar(int numberOfActiveStar);

 protected:
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(starList); }
};

}  // namespace UI::Screen::Victory
