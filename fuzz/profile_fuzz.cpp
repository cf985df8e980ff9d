// The stored-profile reader: any stored text loads a profile, or none with the text kept aside,
// and never throws; a loaded profile saves and loads back to the same text.

#include <memory>
#include <string>

#include "engine/storage/json_record.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "fuzz/fuzz_target.h"
#include "game/data/handle_local_data_services.h"
#include "game/data/user_local_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Data::HandleLocalDataServices;
  using Data::UserLocalData;
  engine::ScopedSettingsStore store(std::make_shared<engine::MemorySettingsStore>());
  const std::string key = HandleLocalDataServices::Key<UserLocalData>();
  const std::string text(fuzzing::Text(data, size));
  engine::Settings::SetString(key, text);

  const std::optional<UserLocalData> profile = HandleLocalDataServices::Load<UserLocalData>();
  const std::string keptAside = key + HandleLocalDataServices::UnreadableSuffix;
  if (!profile) {
    FUZZ_CHECK(text.empty() || engine::Settings::GetString(keptAside) == text);
    return 0;
  }
  const std::string saved = engine::json::ToJson(*profile);
  const auto again = engine::json::FromJson<UserLocalData>(saved);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(engine::json::ToJson(*again) == saved);
  return 0;
}
