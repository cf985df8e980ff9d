/*
 * Converts the typed values to and from JSON text, grouped by kind. Reading fails as a whole only
 * when the text is not a JSON object; otherwise each misfit is listed in `refused` and the
 * remaining values are still kept.
 */
#include "engine/storage/settings_values.h"

#include <nlohmann/json.hpp>

#include "engine/storage/float_text.h"
#include "engine/storage/json_text.h"

namespace engine {

namespace {
using Json = nlohmann::json;
}  // namespace

std::string SettingsValues::ToJson() const {
  Json ints = Json::object();
  Json floats = Json::object();
  Json strings = Json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
    // Plain widening would write 0.8f as 0.800000011920929.
    if (const float* f = std::get_if<float>(&value)) floats[key] = ShortestDouble(*f);
    if (const std::string* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  const Json root = {{"floats", floats}, {"ints", ints}, {"strings", strings}};
  // With the replace handler, bytes that are not UTF-8 become U+FFFD; the default handler would
  // throw and lose the whole text.
  return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SettingsValues::Read SettingsValues::FromJson(std::string_view text) {
  json::ParsedText parsed = json::ParseText(text);
  if (!parsed.value || !parsed.value->is_object()) {
    return {std::nullopt, parsed.value ? "not a JSON object" : parsed.error, {}};
  }
  const Json& root = *parsed.value;
  Read read{SettingsValues{}, {}, {}};
  // A missing kind is simply empty. A kind that is not an object is refused under its bare name
  // ("ints"), a single value as "ints.key".
  const auto each = [&](const char* kind, const auto& take) {
    auto it = root.find(kind);
    if (it == root.end()) return;
    if (!it->is_object()) {
      read.refused.push_back(kind);
      return;
    }
    for (const auto& [key, value] : it->items()) {
      if (!take(key, value)) read.refused.push_back(std::string(kind) + "." + key);
    }
  };
  // All kinds share one map, so a key found under several kinds keeps the last one accepted, in
  // the order ints, floats, strings.
  SettingsValues& values = *read.values;
  each("ints", [&](const std::string& key, const Json& value) {
    const std::optional<int> number = json::IntFromNumber(value);
    if (number) values.Set(key, *number);
    return number.has_value();
  });
  each("floats", [&](const std::string& key, const Json& value) {
    // Whole numbers count too: 2 under "floats" gives 2.0f.
    const std::optional<float> number = value.is_number() ? FloatFromDouble(value.get<double>()) : std::nullopt;
    if (number) values.Set(key, *number);
    return number.has_value();
  });
  each("strings", [&](const std::string& key, const Json& value) {
    if (value.is_string()) values.Set(key, value.get<std::string>());
    return value.is_string();
  });
  return read;
}

}  // namespace engine
