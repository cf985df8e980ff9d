/*
 * Gives each star its sprite by comparing its index with the count: 2 of 3 lights indices 0 and 1.
 */
#include "game/ui/fight/victory/star_container.h"

namespace UI::Screen::Victory {

void StarContainer::ActiveStar(int numberOfActiveStar) {
  for (std::size_t i = 0; i < starList.size(); ++i) {
    starList[i]->set_sprite(static_cast<int>(i) < numberOfActiveStar ? activeStar : notActiveStar);
    starList[i]->SetNativeSize();
  }
}

}  // namespace UI::Screen::Victory
