#pragma once

#include <string>

#include "engine/storage/settings_store.h"
#include "engine/storage/settings_values.h"

namespace engine {

// A settings store that keeps its values in memory and hands the whole set to its back end on
// Save. The file store and the memory store differ only in where that goes. A Save with nothing
// changed since the last one that went through writes nothing, so the game's own save at quit and
// the runtime's quit hook write the set once.
class BufferedSettingsStore : public SettingsStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) const override;
  void SetInt(const std::string& key, int value) override;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
  void SetFloat(const std::string& key, float value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;
  // Whether the latest Save could not write (a quit whose save fails is a failed run).
  bool lastSaveFailed() const { return lastSaveFailed_; }

 protected:
  explicit BufferedSettingsStore(SettingsValues loaded) : values_(std::move(loaded)) {}
  virtual bool Persist(const SettingsValues& values) = 0;

 private:
  SettingsValues values_;
  bool lastSaveFailed_ = false;
  bool changed_ = false;  // since the last save that went through
};

}  // namespace engine
