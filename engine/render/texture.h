#pragma once

#include <memory>
#include <string>

namespace engine {

// A texture asset by name and pixel size. Nothing is drawn headless.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
