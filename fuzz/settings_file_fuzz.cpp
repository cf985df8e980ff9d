// The settings-file reader: any file text gives values or a reason it cannot be read, and values
// that were read are written and read back unchanged.

#include "engine/storage/settings_values.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::SettingsValues::Read read = engine::SettingsValues::FromJson(fuzzing::Text(data, size));
  FUZZ_CHECK(read.values.has_value() != !read.error.empty());
  if (!read.values) return 0;
  const engine::SettingsValues::Read again = engine::SettingsValues::FromJson(read.values->ToJson());
  FUZZ_CHECK(again.values.has_value());
  FUZZ_CHECK(again.refused.empty());
  FUZZ_CHECK(*again.values == *read.values);
  return 0;
}
