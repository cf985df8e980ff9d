// The sprite-atlas manifest reader: any text gives an atlas or none, and an atlas finds every
// sprite it holds by name.

#include "engine/resources/resources.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto atlas = engine::Resources::ReadSpriteAtlas("Fuzz", fuzzing::Text(data, size), "fuzz");
  if (!atlas) return 0;
  FUZZ_CHECK(atlas->spriteCount() == static_cast<int>(atlas->sprites().size()));
  for (const auto& sprite : atlas->sprites()) {
    FUZZ_CHECK(sprite->width >= 0.0f && sprite->height >= 0.0f);
    FUZZ_CHECK(atlas->GetSprite(sprite->name) != nullptr);
  }
  return 0;
}
