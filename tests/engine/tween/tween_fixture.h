#pragma once

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace tween_test {

// Runs an action once, in its object's first Update: lets a test act before the tween stage.
class RunInUpdate : public engine::Component {
 public:
  explicit RunInUpdate(std::function<void()> action) : action_(std::move(action)) {}

 protected:
  void Update() override {
    if (auto action = std::exchange(action_, nullptr)) action();
  }

 private:
  std::function<void()> action_;
};

// Frames of 1/64 s, so tween progress and times are exact in binary.
class TweenTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  engine::Runtime runtime{{.frameDeltaTime = kFrame}};
  float value = 0.0f;

  std::function<float()> Get() {
    return [this] { return value; };
  }
  std::function<void(float)> Set() {
    return [this](float v) { value = v; };
  }
  // `action` runs in the Update of the next frame.
  void InNextUpdate(std::function<void()> action) {
    engine::GameObject::Create("actor")->AddComponent<RunInUpdate>(std::move(action));
  }
  std::int64_t frame() const { return runtime.time().frameCount; }
};

}  // namespace tween_test
