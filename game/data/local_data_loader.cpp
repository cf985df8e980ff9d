/*
 * Ties the profile singleton to the app's life cycle: Awake fills it from the store, and pause and
 * quit write it back through HandleLocalDataServices.
 */
#include "game/data/local_data_loader.h"

#include "game/data/handle_local_data_services.h"
#include "game/data/user_local_data.h"

namespace Data {

void LocalDataLoader::Awake() {
  engine::Application::SetTargetFrameRate(60);
  engine::DontDestroyOnLoad(gameObject());
  LoadLocalData();
}

void LocalDataLoader::LoadLocalData() {
  if (std::optional<UserLocalData> stored = HandleLocalDataServices::Load<UserLocalData>()) {
    UserLocalData::SetInstance(std::move(*stored));
  } else {
    // Reached both when nothing is stored and when the stored text was unreadable.
    UserLocalData::Instance().InitData();
  }
}

void LocalDataLoader::SaveLocalData() { HandleLocalDataServices::Save(UserLocalData::Instance()); }

void LocalDataLoader::OnApplicationPause(bool paused) {
  // Coming back from a pause passes false and writes nothing.
  if (paused) SaveLocalData();
}

void LocalDataLoader::OnApplicationQuit() { SaveLocalData(); }

}  // namespace Data
