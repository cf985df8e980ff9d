/*
 * Reads and edits work on values_ in memory; setters and deletions raise changed_, and Save passes
 * the set to the subclass's Persist only while that flag is up.
 */
#include "engine/storage/buffered_settings_store.h"

namespace engine {

int BufferedSettingsStore::GetInt(const std::string& key, int defaultValue) const {
  return values_.Get<int>(key).value_or(defaultValue);
}
// The flag goes up even when the value is the same as before, so the next Save still writes.
void BufferedSettingsStore::SetInt(const std::string& key, int value) {
  values_.Set(key, value);
  changed_ = true;
}

float BufferedSettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return values_.Get<float>(key).value_or(defaultValue);
}
void BufferedSettingsStore::SetFloat(const std::string& key, float value) {
  values_.Set(key, value);
  changed_ = true;
}

std::string BufferedSettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return values_.Get<std::string>(key).value_or(defaultValue);
}
void BufferedSettingsStore::SetString(const std::string& key, const std::string& value) {
  values_.Set(key, value);
  changed_ = true;
}

bool BufferedSettingsStore::HasKey(const std::string& key) const { return values_.Has(key); }
void BufferedSettingsStore::DeleteKey(const std::string& key) {
  values_.Erase(key);
  changed_ = true;
}
void BufferedSettingsStore::DeleteAll() {
  values_.Clear();
  changed_ = true;
}

// A failed Persist leaves changed_ up, so the next Save tries again. The early return therefore
// never hides an earlier failure: lastSaveFailed_ can be true only while changed_ is.
bool BufferedSettingsStore::Save() {
  if (!changed_) return true;
  lastSaveFailed_ = !Persist(values_);
  if (!lastSaveFailed_) changed_ = false;
  return !lastSaveFailed_;
}

}  // namespace engine
