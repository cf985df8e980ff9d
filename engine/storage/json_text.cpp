/*
 * Turns stored text into a JSON value or an error message, and JSON numbers into exact ints.
 * ParseText measures the nesting first and hands the text to the parser only when it passes.
 * Failures come back in the result, not as exceptions.
 */
#include "engine/storage/json_text.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::json {

namespace {

// Linear, without building anything: counts brackets outside strings.
bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 64 the 64th open bracket passes and the 65th ends the scan; mismatched
      // brackets are left to the parser.
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

ParsedText ParseText(std::string_view text) {
  if (NestsDeeperThan(text, kMaxDepth)) {
    return {std::nullopt, "nested deeper than " + std::to_string(kMaxDepth) + " levels"};
  }
  try {
    return {nlohmann::json::parse(text.begin(), text.end()), {}};
  } catch (const nlohmann::json::exception& error) {
    // The base class covers both syntax errors and the out_of_range thrown for a number such as
    // 1e999.
    return {std::nullopt, error.what()};
  }
}

std::optional<int> IntFromNumber(const nlohmann::json& json) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Tested first because is_number_integer also holds for unsigned values: 18446744073709551615
  // read as int64_t would become -1.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(value);
  } else if (json.is_number_integer()) {
    const auto value = json.get<std::int64_t>();
    if (value >= kMin && value <= kMax) return static_cast<int>(value);
  } else if (json.is_number_float()) {
    const double value = json.get<double>();
    // 2.5 fails the trunc test and 1e10 the range test, which must precede the cast.
    if (value == std::trunc(value) && value >= kMin && value <= kMax) return static_cast<int>(value);
  }
  return std::nullopt;
}

}  // namespace engine::json
