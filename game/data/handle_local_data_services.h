#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/settings.h"
#include "engine/storage/type_name.h"

namespace Data {

// Records kept in the settings store as JSON text, each under "LD-" + its type name.
class HandleLocalDataServices {
 public:
  static constexpr const char* LocalDataPrefix = "LD-";
  // Where a stored text that could not be read whole is kept, as it was: the key + this suffix,
  // or, when that is taken, the key + this suffix + "-2", "-3" ... (a kept text is never replaced).
  static constexpr const char* UnreadableSuffix = "-Unreadable";

  template <engine::NamedType T>
  static std::string Key() {
    return LocalDataPrefix + engine::TypeName<T>();
  }

  // Stores the record's JSON text, logs it and flushes the store to permanent storage.
  template <engine::NamedType T>
  static void Save(const T& data) {
    const std::string key = Key<T>();
    const std::string text = engine::json::ToJson(data);
    engine::Settings::SetString(key, text);
    engine::Log::Info("Save " + key + ": " + text);
    engine::Settings::Save();
  }

  // The stored record; none when nothing is stored. A stored text that cannot be read (not JSON,
  // not an object, a number beyond the double range, nested too deep) is kept under the
  // unreadable key with a warning, and reads as none too, so the caller starts afresh while the
  // old text stays for whoever can repair it. Members that do not fit their fields keep their
  // defaults, each with a warning, and the text as it was is kept under the unreadable key too.
  template <engine::NamedType T>
  static std::optional<T> Load() {
    const std::string key = Key<T>();
    const std::string text = engine::Settings::GetString(key);
    engine::Log::Info("Load " + key + ": " + text);
    if (text.empty()) return std::nullopt;
    engine::json::ReadProblems problems;
    std::optional<T> record = engine::json::FromJson<T>(text, &problems);
    if (!record) {
      KeepUnreadable(key, text, problems);
      return std::nullopt;
    }
    if (!problems.empty()) KeepWithProblems(key, text, problems);
    return record;
  }

 private:
  static void KeepUnreadable(const std::string& key, const std::string& text,
                             const engine::json::ReadProblems& problems);
  static void KeepWithProblems(const std::string& key, const std::string& text,
                               const engine::json::ReadProblems& problems);
  static std::string KeepAside(const std::string& key, const std::string& text);
};

}  // namespace Data
