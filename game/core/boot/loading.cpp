/*
 * Runs the boot steps as one coroutine, paced by timed waits. Start schedules RunLoading by name,
 * and that starts the coroutine. The bar moves through the fixed marks 0.2, 0.4, 0.7 and 1.0; it
 * does not read the lobby's real load progress.
 */
#include "game/core/boot/loading.h"

#include "engine/tween/tweens.h"
#include "game/core/boot/scene_index.h"
#include "game/services/ads_manager.h"
#include "game/services/handle_fire_base.h"

Loading::Loading() { RegisterMethod("RunLoading", &Loading::RunLoading); }

void Loading::Start() { Invoke("RunLoading", engine::Time::deltaTime()); }

void Loading::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(loadingBar);
  map.Remap(loadingCamera);
}

void Loading::RunLoading() { StartCoroutine(IERunLoading()); }

void Loading::FillBar(float amount, double seconds) {
  // The tween's lambdas capture this local reference rather than the component, so they do not
  // rely on its memory.
  engine::Ref<engine::Image> bar = loadingBar;
  engine::TweenTo([bar] { return bar->fillAmount(); }, [bar](float fill) { bar->set_fillAmount(fill); }, amount,
                  seconds, bar);
}

engine::Routine Loading::IERunLoading() {
  engine::Runtime& runtime = engine::Runtime::Current();
  FillBar(0.2f, 0.2);
  co_await engine::WaitForSeconds(0.3);

  AdsManager::Instance()->Init();
  FillBar(0.4f, 1.0);
  co_await engine::WaitForSeconds(1.0);

  std::shared_ptr<engine::AsyncOperation> lobbyLoad =
      runtime.LoadSceneAsync(SceneIndex::Lobby, engine::LoadSceneMode::Additive);
  co_await engine::WaitForSeconds(3.0);

  FillBar(0.7f, 1.0);
  co_await engine::WaitForSeconds(0.5);

  // By now the lobby has had 3.5 s to load; the loop below holds the later steps back until it is
  // done.
  loadingCamera->SetActive(false);
  while (!lobbyLoad->isDone()) co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForSeconds(0.1);
  co_await engine::WaitForSeconds(0.1);

  AdsManager::Instance()->ShowAOA({}, false);
  co_await engine::WaitForSeconds(0.1);
  AdsManager::Instance()->ShowBanner();
  co_await engine::WaitForSeconds(0.1);

  HandleFireBase::Instance()->LogAppOpen();
  FillBar(1.0f, 3.0);
  co_await engine::WaitForSeconds(1.2);

  // The unloads come last because this coroutine belongs to a component of the loading scene.
  runtime.UnloadSceneAsync(SceneIndex::Loading);
  runtime.UnloadSceneAsync(SceneIndex::Boot);
}
