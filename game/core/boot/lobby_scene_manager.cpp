/*
 * Wraps atlas preparation and the clearing of sound effects as tasks.
 */
#include "game/core/boot/lobby_scene_manager.h"

#include "game/core/audio_manager.h"
#include "game/data/atlas_loader.h"

namespace Manager {

engine::Task<> LobbySceneManager::PrepareAtlases() {
  // Nothing is awaited here; co_return is what makes this function a coroutine.
  Data::AtlasLoader::Instance().PrepareAtlas();
  co_return;
}

engine::Task<> LobbySceneManager::AddSfxGameplay() {
  AudioManager::Instance()->ClearAllSFX();
  co_await engine::Async::WaitForEndOfFrame();
}

}  // namespace Manager
