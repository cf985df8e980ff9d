/*
 * Keeps one process-wide store and forwards the static calls to it. Each forwarded call goes
 * through Current(), so it throws when nothing is installed, while IsInstalled() only tests.
 * Install() swaps the store and ties its saving to the current runtime's quit.
 */
#include "engine/storage/settings.h"

#include <stdexcept>
#include <utility>

#include "engine/core/runtime.h"

namespace engine {

namespace {
std::shared_ptr<SettingsStore>& Installed() {
  // A function-local static is built on first use, so it does not depend on initialisation order
  // between source files.
  static std::shared_ptr<SettingsStore> store;
  return store;
}
}  // namespace

std::shared_ptr<SettingsStore> Settings::Install(std::shared_ptr<SettingsStore> store) {
  if (store != nullptr) {
    if (Runtime* runtime = Runtime::TryCurrent()) {
      // The hook holds a weak pointer, so it does not keep a replaced store alive, and it must be
      // made before `store` is moved from below.
      runtime->AddQuitHook([weak = std::weak_ptr<SettingsStore>(store)] {
        auto saved = weak.lock();
        if (saved != nullptr && saved == Installed()) saved->Save();
      });
    }
  }
  // The replaced store is handed back without being saved; its unsaved changes stay in it.
  return std::exchange(Installed(), std::move(store));
}

SettingsStore& Settings::Current() {
  if (Installed() == nullptr) throw std::logic_error("Settings: no settings store is installed");
  return *Installed();
}

bool Settings::IsInstalled() { return Installed() != nullptr; }

int Settings::GetInt(const std::string& key, int defaultValue) { return Current().GetInt(key, defaultValue); }
void Settings::SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
float Settings::GetFloat(const std::string& key, float defaultValue) {
  return Current().GetFloat(key, defaultValue);
}
void Settings::SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Current().GetString(key, defaultValue);
}
void Settings::SetString(const std::string& key, const std::string& value) { Current().SetString(key, value); }
bool Settings::HasKey(const std::string& key) { return Current().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { Current().DeleteKey(key); }
void Settings::DeleteAll() { Current().DeleteAll(); }
bool Settings::Save() { return Current().Save(); }

}  // namespace engine
