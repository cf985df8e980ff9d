/*
 * Builds a scene of a root and a child that log their lifecycle calls with frame and time, while
 * the root also counts runs in the settings. Registration only hands BuildDemo to the runtime
 * under a build index. On Start each reporter sets off a coroutine, a delayed call and a tween
 * side by side, so their lines interleave in the log.
 */
#include "app/demo_scene.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/storage/settings.h"
#include "engine/tween/tweens.h"

namespace app {

namespace {

std::string At() {
  // Five characters are cut, not rounded: 1.250000 shows as 1.250 and 12.345678 as 12.34.
  return "[frame " + std::to_string(engine::Time::frameCount()) + ", t=" +
         std::to_string(engine::Time::timeAsDouble()).substr(0, 5) + "s] ";
}

// Reports its own lifecycle and runs a routine with a few waits.
class LifecycleReporter : public engine::Component {
 public:
  // Invoke in Start names the method by string, so this name and that one have to match.
  LifecycleReporter() { RegisterMethod("Announce", &LifecycleReporter::Announce); }

 protected:
  void Awake() override { engine::Log::Info(At() + name() + ": Awake"); }
  void OnEnable() override { engine::Log::Info(At() + name() + ": OnEnable"); }
  void Start() override {
    engine::Log::Info(At() + name() + ": Start");
    StartCoroutine(Countdown());
    Invoke("Announce", 0.25f);
    engine::TweenFloat(0.0f, 1.0f, 1.0, [this](float value) { fill_ = value; }, Self())
        .OnComplete([this] { engine::Log::Info(At() + name() + ": tween reached " + std::to_string(fill_)); });
  }
  void Update() override {
    // The flag keeps this to one line per component instead of one per frame.
    if (!updated_) engine::Log::Info(At() + name() + ": first Update");
    updated_ = true;
  }
  void OnDisable() override { engine::Log::Info(At() + name() + ": OnDisable"); }
  void OnDestroy() override { engine::Log::Info(At() + name() + ": OnDestroy"); }
  void OnApplicationQuit() override { engine::Log::Info(At() + name() + ": OnApplicationQuit"); }

 private:
  void Announce() { engine::Log::Info(At() + name() + ": invoked Announce after 0.25 s"); }

  engine::Routine Countdown() {
    for (int i = 3; i > 0; --i) {
      engine::Log::Info(At() + name() + ": routine " + std::to_string(i));
      // The wait follows each number, the last included, so "routine done" comes about 1.5 s after
      // "routine 3".
      co_await engine::WaitForSeconds(0.5);
    }
    engine::Log::Info(At() + name() + ": routine done");
  }

  bool updated_ = false;
  float fill_ = 0.0f;
};

// Counts the runs in the settings store; the store is saved when the app quits.
class RunCounter : public engine::Component {
 protected:
  void Start() override {
    const int runs = engine::Settings::GetInt("DemoRuns") + 1;
    engine::Settings::SetInt("DemoRuns", runs);
    engine::Log::Info(At() + "saved setting DemoRuns = " + std::to_string(runs) + " (written on quit)");
  }
};

void BuildDemo(engine::Scene&) {
  auto root = engine::GameObject::Create("DemoRoot");
  root->AddComponent<LifecycleReporter>();
  root->AddComponent<RunCounter>();
  // Passing the root's transform places the second reporter under the root, so the log also shows
  // how parent and child calls are ordered.
  auto child = engine::GameObject::Create("DemoChild", root->transformRef());
  child->AddComponent<LifecycleReporter>();
}

}  // namespace

void RegisterDemoScene(engine::Runtime& runtime, int buildIndex) {
  runtime.RegisterScene(buildIndex, "Demo", BuildDemo);
}

}  // namespace app
