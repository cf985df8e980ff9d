#pragma once

#include "engine/core/engine.h"

namespace UI::Screen::Home {

// Starts the lobby's screens once the data tables are read and the sprite atlases are ready
// (the lobby scene prepares them): the trophy road builds, then the stat panel and the home
// screen open. It sits on the kept-alive screen root, so this happens once, at boot; after a
// fight the way back opens the home screen itself.
class LobbyStart : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Routine StartWhenReady();
};

}  // namespace UI::Screen::Home
