/*
 * Builds the objects the game needs first: three with a single starter or loader component, a
 * connectivity watch with its hidden overlay, and one services object that carries ads, analytics
 * and attribution together.
 */
#include "game/scenes/boot_scene.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/boot/idle.h"
#include "game/core/internet_handler.h"
#include "game/data/blueprint_loader.h"
#include "game/data/local_data_loader.h"
#include "game/services/ads_config.h"
#include "game/services/handle_appsflyer.h"
#include "game/services/handle_fire_base.h"
#include "game/services/max_manager.h"

namespace Scenes {

namespace {

using engine::GameObject;

void BuildConnectivityWatch() {
  auto watch = GameObject::Create("InternetHandler");
  // The overlay is parented to the watch, so the two belong to one object tree.
  auto overlay = GameObject::CreateWith<engine::RectTransform>("InternetNotAvailableCanvas", watch->transformRef());
  overlay->AddComponent<engine::Canvas>();
  overlay->SetActive(false);
  // Added last, so the overlay already exists under the watch and is hidden when the component is
  // created.
  watch->AddComponent<InternetHandler>();
}

void BuildServices() {
  auto services = GameObject::Create("Services");
  auto ads = services->AddComponent<MAX_Manager>();
  ads->dontDestroyOnLoad = true;
  // With no usable configuration the ad manager still exists but keeps its own identifiers; Load
  // has already logged the reason.
  if (std::optional<AdsConfig> config = AdsConfig::Load()) config->ApplyTo(*ads);
  services->AddComponent<HandleFireBase>()->dontDestroyOnLoad = true;
  services->AddComponent<HandleAppsflyer>()->dontDestroyOnLoad = true;
}

}  // namespace

void BuildBootScene(engine::Scene&) {
  GameObject::Create("Idle")->AddComponent<Idle>();
  GameObject::Create("LocalDataLoader")->AddComponent<Data::LocalDataLoader>();
  GameObject::Create("BlueprintLoader")->AddComponent<Blueprint::BlueprintLoader>();
  BuildConnectivityWatch();
  BuildServices();
}

}  // namespace Scenes
