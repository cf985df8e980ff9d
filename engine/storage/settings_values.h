#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Typed values by key: what a settings store holds in memory and writes on save.
//
// Written as one JSON object with a member per kind, keys sorted:
//   {"floats":{"volume":0.8},"ints":{"OpenGameCount":3},"strings":{"LD-Profile":"{...}"}}
// Reading ignores members and values of any other kind.
class SettingsValues {
 public:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  std::optional<T> Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
  }
  void Set(const std::string& key, Value value) { values_[key] = std::move(value); }
  bool Has(const std::string& key) const { return values_.contains(key); }
  void Erase(const std::string& key) { values_.erase(key); }
  void Clear() { values_.clear(); }

  friend bool operator==(const SettingsValues&, const SettingsValues&) = default;

  std::string ToJson() const;
  // nullopt when the text is not a JSON object.
  static std::optional<SettingsValues> FromJson(std::string_view text);

 private:
  std::map<std::string, Value> values_;
};

}  // namespace engine
