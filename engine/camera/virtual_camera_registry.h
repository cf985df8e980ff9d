#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/runtime_module.h"

namespace engine {

class VirtualCamera;

// The active and enabled virtual cameras of a runtime, in the order they were enabled.
class VirtualCameraRegistry final : public RuntimeModule {
 public:
  explicit VirtualCameraRegistry(Runtime& /*runtime*/) {}

  static VirtualCameraRegistry& Current() { return Runtime::Current().GetModule<VirtualCameraRegistry>(); }

  std::vector<VirtualCamera*> cameras;
};

}  // namespace engine
