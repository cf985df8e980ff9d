/*
 * Clears process-wide state holder by holder: four singletons lose their instance, and the other
 * classes reset their own static data.
 */
#include "game/scenes/process_state.h"

#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/core/vibration.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"
#include "game/services/firebase_remote_data.h"
#include "game/services/max_manager.h"

namespace Scenes {

void ResetProcessState() {
  Data::UserLocalData::SetInstance(nullptr);
  Data::CacheInGame::SetInstance(nullptr);
  Data::AtlasLoader::SetInstance(nullptr);
  Utils::Pattern::Observer::SetInstance(nullptr);
  Utils::RandomUtil::Forget();
  Utils::Vibration::Reset();
  FirebaseRemoteData::Reset();
  // A static flag outlives the manager object that used it, so it is cleared here by hand.
  MAX_Manager::canNotShowAoa = false;
}

}  // namespace Scenes
