#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/runtime_module.h"

namespace engine {

class Camera;
class Renderer;
class Shader;

// The render side's per-runtime state: enabled cameras, the shader registry and the test hook
// for renderer visibility. Kept per runtime so every test starts from a clean slate.
class RenderModule final : public RuntimeModule {
 public:
  explicit RenderModule(Runtime& /*runtime*/) {}

  static RenderModule& Current() { return Runtime::Current().GetModule<RenderModule>(); }

  // Cameras that are active and enabled, in the order they were enabled.
  std::vector<Camera*> cameras;

  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  int globalMaximumLOD = -1;

  std::function<bool(const Renderer&)> visibilityTest;
};

}  // namespace engine
