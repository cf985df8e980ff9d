#pragma once

#include <memory>
#include <string>

#include "engine/storage/settings_store.h"

namespace engine {

// The settings store game code calls: static access to the installed store. The app installs a
// FileSettingsStore, tests a MemorySettingsStore. Every call with no store installed throws
// std::logic_error.
class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();

  // Makes `store` the installed one (nullptr: none) and returns the one it replaces. When a
  // runtime is current, a quit hook is added to it that saves this store if it is still the
  // installed one when the runtime quits.
  static std::shared_ptr<SettingsStore> Install(std::shared_ptr<SettingsStore> store);
  static SettingsStore& Current();
  static bool IsInstalled();
};

// Installs a store for its lifetime (tests), then puts the previous one back.
class ScopedSettingsStore {
 public:
  explicit ScopedSettingsStore(std::shared_ptr<SettingsStore> store)
      : store_(store), previous_(Settings::Install(std::move(store))) {}
  ~ScopedSettingsStore() { Settings::Install(previous_); }
  ScopedSettingsStore(const ScopedSettingsStore&) = delete;
  ScopedSettingsStore& operator=(const ScopedSettingsStore&) = delete;

  SettingsStore& store() const { return *store_; }

 private:
  std::shared_ptr<SettingsStore> store_;
  std::shared_ptr<SettingsStore> previous_;
};

}  // namespace engine
