#pragma once

#include <string>

namespace engine {

// The device's key-value settings store. Values are ints, floats or strings by key; a key holds
// one kind at a time, and reading it as another kind gives the default. Changes live in memory
// until Save() writes them to permanent storage.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Writes every change since the last save; false (and an error in the log) when it could not.
  virtual bool Save() = 0;
};

}  // namespace engine
