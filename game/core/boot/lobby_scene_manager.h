#pragma once

#include "engine/core/engine.h"

namespace Manager {

// The lobby scene's own start: each time the lobby loads it prepares the sprite atlases.
class LobbySceneManager : public engine::Component {
 public:
  // Clears every sound-effect source of the audio manager and waits for the end of the frame.
  static engine::Task<> AddSfxGameplay();

 protected:
  void Awake() override { PrepareAtlases().Forget(); }

 private:
  static engine::Task<> PrepareAtlases();
};

}  // namespace Manager
