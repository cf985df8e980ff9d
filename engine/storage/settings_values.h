#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Typed values by key: what a settings store holds in memory and writes on save.
//
// Written as one JSON object with a member per kind, keys sorted:
//   {"floats":{"volume":0.8},"ints":{"OpenGameCount":3},"strings":{"LD-Profile":"{...}"}}
// Reading ignores other members; a value that does not fit its kind (an int out of range, a float
// the float type cannot keep, a string that is not one) is refused and named in the result.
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

  struct Read;

  std::string ToJson() const;
  // Reads a text written by ToJson; values is none when the text is not a readable JSON object.
  static Read FromJson(std::string_view text);

 private:
  std::map<std::string, Value> values_;
};

struct SettingsValues::Read {
  std::optional<SettingsValues> values;
  std::string error;                 // why there are no values
  std::vector<std::string> refused;  // "kind.key" of each value left out ("floats.volume")
};

}  // namespace engine
