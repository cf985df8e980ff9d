#include "engine/storage/settings_values.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/float_text.h"

namespace engine {

namespace {
using Json = nlohmann::json;

bool FitsInt(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!value.is_number_integer()) return false;
  const auto wide = value.get<std::int64_t>();
  return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max();
}
}  // namespace

std::string SettingsValues::ToJson() const {
  Json ints = Json::object();
  Json floats = Json::object();
  Json strings = Json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
    if (const float* f = std::get_if<float>(&value)) floats[key] = ShortestDouble(*f);
    if (const std::string* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  const Json root = {{"floats", floats}, {"ints", ints}, {"strings", strings}};
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<SettingsValues> SettingsValues::FromJson(std::string_view text) {
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!root.is_object()) return std::nullopt;
  SettingsValues values;
  const auto each = [&root](const char* kind, const auto& take) {
    auto it = root.find(kind);
    if (it == root.end() || !it->is_object()) return;
    for (const auto& [key, value] : it->items()) take(key, value);
  };
  each("ints", [&](const std::string& key, const Json& value) {
    if (FitsInt(value)) values.Set(key, value.get<int>());
  });
  each("floats", [&](const std::string& key, const Json& value) {
    if (value.is_number()) values.Set(key, static_cast<float>(value.get<double>()));
  });
  each("strings", [&](const std::string& key, const Json& value) {
    if (value.is_string()) values.Set(key, value.get<std::string>());
  });
  return values;
}

}  // namespace engine
