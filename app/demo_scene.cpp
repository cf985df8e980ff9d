#include "app/demo_scene.h"

#include <string>

#include "engine/core/engine.h"

namespace app {

namespace {

std::string At() {
  return "[frame " + std::to_string(engine::Time::frameCount()) + ", t=" +
         std::to_string(engine::Time::timeAsDouble()).substr(0, 5) + "s] ";
}

// Reports its own lifecycle and runs a routine with a few waits.
class LifecycleReporter : public engine::Component {
 public:
  LifecycleReporter() { RegisterMethod("Announce", &LifecycleReporter::Announce); }

 protected:
  void Awake() override { engine::Log::Info(At() + name() + ": Awake"); }
  void OnEnable() override { engine::Log::Info(At() + name() + ": OnEnable"); }
  void Start() override {
    engine::Log::Info(At() + name() + ": Start");
    StartCoroutine(Countdown());
    Invoke("Announce", 0.25f);
  }
  void Update() override {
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
      co_await engine::WaitForSeconds(0.5);
    }
    engine::Log::Info(At() + name() + ": routine done");
  }

  bool updated_ = false;
};

void BuildDemo(engine::Scene&) {
  auto root = engine::GameObject::Create("DemoRoot");
  root->AddComponent<LifecycleReporter>();
  auto child = engine::GameObject::Create("DemoChild", root->transformRef());
  child->AddComponent<LifecycleReporter>();
}

}  // namespace

void RegisterDemoScene(engine::Runtime& runtime, int buildIndex) {
  runtime.RegisterScene(buildIndex, "Demo", BuildDemo);
}

}  // namespace app
