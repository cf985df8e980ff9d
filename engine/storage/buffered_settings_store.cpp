#include "engine/storage/buffered_settings_store.h"

namespace engine {

int BufferedSettingsStore::GetInt(const std::string& key, int defaultValue) const {
  return values_.Get<int>(key).value_or(defaultValue);
}
void BufferedSettingsStore::SetInt(const std::string& key, int value) { values_.Set(key, value); }

float BufferedSettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return values_.Get<float>(key).value_or(defaultValue);
}
void BufferedSettingsStore::SetFloat(const std::string& key, float value) { values_.Set(key, value); }

std::string BufferedSettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return values_.Get<std::string>(key).value_or(defaultValue);
}
void BufferedSettingsStore::SetString(const std::string& key, const std::string& value) {
  values_.Set(key, value);
}

bool BufferedSettingsStore::HasKey(const std::string& key) const { return values_.Has(key); }
void BufferedSettingsStore::DeleteKey(const std::string& key) { values_.Erase(key); }
void BufferedSettingsStore::DeleteAll() { values_.Clear(); }

}  // namespace engine
