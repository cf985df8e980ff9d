#include "engine/storage/json_record.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/float_text.h"

namespace engine::json::detail {

namespace {

// One leading "+" is accepted as well as "-"; from_chars takes neither spaces nor "+".
std::string_view WithoutPlus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class N>
std::optional<N> ParsePlainNumber(std::string_view text) {
  text = WithoutPlus(text);
  N value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> IntFromNumber(const Json& json) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(value);
  } else if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (value >= kMin && value <= kMax) return static_cast<int>(value);
  } else if (json.is_number_float()) {
    const double value = json.get<double>();
    if (value == std::trunc(value) && value >= kMin && value <= kMax) return static_cast<int>(value);
  }
  return std::nullopt;
}

std::optional<float> FloatFromNumber(double value) {
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

std::string Show(const Json& json) {
  constexpr std::size_t kLongest = 40;
  std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

}  // namespace

Context Context::Member(const char* name) const {
  if (problems == nullptr) return {nullptr, {}};
  return {problems, path.empty() ? std::string(name) : path + "." + name};
}

Context Context::Index(std::size_t index) const {
  if (problems == nullptr) return {nullptr, {}};
  return {problems, path + "[" + std::to_string(index) + "]"};
}

void Context::Report(const char* expected, const Json& got) const {
  if (problems == nullptr) return;
  problems->push_back({path, std::string("expects ") + expected + ", got " + Show(got)});
}

OrderedJson WriteFloat(float value) { return OrderedJson(ShortestDouble(value)); }

std::string Dump(const OrderedJson& json) { return json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

std::optional<Json> ParseObject(std::string_view text, ReadProblems* problems) {
  std::string error;
  try {
    Json root = Json::parse(text.begin(), text.end());
    if (root.is_object()) return root;
    error = "expects a JSON object, got " + Show(root);
  } catch (const Json::parse_error& parseError) {
    error = parseError.what();
  }
  if (problems != nullptr) problems->push_back({"", error});
  return std::nullopt;
}

void ReadValue(const Json& json, int& value, const Context& at) {
  const std::optional<int> read =
      json.is_string() ? ParsePlainNumber<int>(json.get_ref<const std::string&>()) : IntFromNumber(json);
  if (read) {
    value = *read;
  } else {
    at.Report("a whole number", json);
  }
}

void ReadValue(const Json& json, float& value, const Context& at) {
  std::optional<float> read;
  if (json.is_string()) {
    read = ParsePlainNumber<float>(json.get_ref<const std::string&>());
    if (read && !std::isfinite(*read)) read.reset();
  } else if (json.is_number()) {
    read = FloatFromNumber(json.get<double>());
  }
  if (read) {
    value = *read;
  } else {
    at.Report("a number", json);
  }
}

void ReadValue(const Json& json, bool& value, const Context& at) {
  if (json.is_boolean()) {
    value = json.get<bool>();
  } else {
    at.Report("true or false", json);
  }
}

void ReadValue(const Json& json, std::string& value, const Context& at) {
  if (json.is_string()) {
    value = json.get<std::string>();
  } else {
    at.Report("a string", json);
  }
}

}  // namespace engine::json::detail
