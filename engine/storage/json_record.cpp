/*
 * Reads typed values out of parsed JSON and writes floats and whole documents back as text. The
 * ReadValue overloads assign only on success; on a mismatch the target keeps its old value and
 * Context records the path, what was expected and what was found. A Context with a null problem
 * list makes the same reads silent.
 */
#include "engine/storage/json_record.h"

#include <charconv>

#include "engine/storage/float_text.h"
#include "engine/storage/json_text.h"

namespace engine::json::detail {

namespace {

// One leading "+" is accepted as well as "-"; from_chars takes neither spaces nor "+".
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", while "+", "+-5" and "++5" keep their plus so that from_chars refuses them.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <class N>
std::optional<N> ParsePlainNumber(std::string_view text) {
  text = WithoutPlus(text);
  N value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: as an int, "12 " and "1.5" are refused, as are empty text and
  // numbers out of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string Show(const Json& json) {
  constexpr std::size_t kLongest = 40;
  // The replace handler keeps invalid UTF-8 from making dump throw while a problem is being
  // reported.
  std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

}  // namespace

// Member "b" under path "a" gives "a.b", and at the root just "b"; Index(2) on "a" gives "a[2]".
// Without a problem list no path is built.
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

// Both syntax errors and non-object values are reported with an empty path, meaning the document
// itself.
std::optional<Json> ParseObject(std::string_view text, ReadProblems* problems) {
  ParsedText parsed = ParseText(text);
  if (parsed.value && parsed.value->is_object()) return std::move(parsed.value);
  if (problems != nullptr) {
    problems->push_back({"", parsed.value ? "expects a JSON object, got " + Show(*parsed.value) : parsed.error});
  }
  return std::nullopt;
}

// Text holding a plain number is accepted too, so "42" reads as 42.
void ReadValue(const Json& json, int& value, const Context& at) {
  const std::optional<int> read =
      json.is_string() ? ParsePlainNumber<int>(json.get_ref<const std::string&>()) : IntFromNumber(json);
  if (read) {
    value = *read;
  } else {
    at.Report("a whole number", json);
  }
}

// Both forms go through double and FloatFromDouble, so 1e39 is reported as a problem, not stored
// as infinity.
void ReadValue(const Json& json, float& value, const Context& at) {
  std::optional<float> read;
  if (json.is_string()) {
    if (auto number = ParsePlainNumber<double>(json.get_ref<const std::string&>())) read = FloatFromDouble(*number);
  } else if (json.is_number()) {
    read = FloatFromDouble(json.get<double>());
  }
  if (read) {
    value = *read;
  } else {
    at.Report("a number", json);
  }
}

// Strict: 0, 1 and "true" are reported, not converted.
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
