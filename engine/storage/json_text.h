#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::json {

// Deepest nesting of arrays and objects a stored text may have. The game's records nest a few
// levels; a text nested much deeper is damaged, and walking it recursively would exhaust the stack.
inline constexpr int kMaxDepth = 64;

// A JSON text read whole, or why it could not be: a syntax error, text that is not UTF-8, a
// number beyond the range of a double, or nesting deeper than kMaxDepth. Never throws for any text.
struct ParsedText {
  std::optional<nlohmann::json> value;
  std::string error;  // set when value is not
};
ParsedText ParseText(std::string_view text);

// The int a JSON number holds exactly (2 and 2.0 both give 2); none for a fraction, a number out
// of the int range, or anything that is not a number.
std::optional<int> IntFromNumber(const nlohmann::json& json);

}  // namespace engine::json
