/*
 * Schedules a call by method name at the start; the additive load leaves the boot scene in place.
 */
#include "game/core/boot/idle.h"

#include "game/core/boot/scene_index.h"

namespace {

constexpr float kLoadingSceneDelaySeconds = 1.5f;

}  // namespace

// This name must match the string that Start passes to Invoke.
Idle::Idle() { RegisterMethod("LoadLoading", &Idle::LoadLoading); }

void Idle::Start() { Invoke("LoadLoading", kLoadingSceneDelaySeconds); }

void Idle::LoadLoading() { engine::Runtime::Current().LoadScene(SceneIndex::Loading, engine::LoadSceneMode::Additive); }
