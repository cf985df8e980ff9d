/*
 * Builds the loading camera and a canvas with a fill bar, hands both the camera and the bar to the
 * loading component, then adds the UI root.
 */
#include "game/scenes/loading_scene.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/boot/loading.h"
#include "game/scenes/ui_root.h"

namespace Scenes {

using engine::GameObject;

void BuildLoadingScene(engine::Scene&) {
  auto camera = GameObject::Create("LoadingCamera");
  camera->AddComponent<engine::Camera>();

  auto canvas = GameObject::CreateWith<engine::RectTransform>("LoadingCanvas");
  canvas->AddComponent<engine::Canvas>();
  auto bar = GameObject::CreateWith<engine::RectTransform>("LoadingBar", canvas->transformRef())
                 ->AddComponent<engine::Image>();
  // A filled image draws only the share given by fillAmount, so 0 shows an empty bar and 1 a full
  // one.
  bar->set_type(engine::Image::Type::Filled);
  bar->set_fillAmount(0.0f);

  auto loading = GameObject::Create("Loading")->AddComponent<Loading>();
  loading->loadingBar = bar;
  loading->loadingCamera = camera;

  BuildUIRoot();
}

}  // namespace Scenes
