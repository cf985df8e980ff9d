/*
 * Turns table text into integers and changes the case of ASCII text. Conversion settles absent and
 * blank input first, strips percent signs, then hands the rest to a strict parser that either
 * returns an int or throws.
 */
#include "game/core/string_helper.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace ProjectUtils {

namespace {

// The cast matters: std::isspace is undefined for negative char values.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// original appears only in error messages, so they quote the text as it stood before "%" was
// dropped.
int ParseWholeNumber(const std::string& original, std::string text) {
  auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  // With nothing but blanks, first is the end and last the beginning; "%" alone arrives here as an
  // empty string and throws.
  if (first >= last) throw FormatError("'" + original + "' is not a whole number");
  std::string core(first, last);

  std::size_t i = 0;
  bool negative = false;
  if (core[0] == '+' || core[0] == '-') {
    negative = core[0] == '-';
    i = 1;
  }
  if (i == core.size()) throw FormatError("'" + original + "' is not a whole number");
  std::int64_t value = 0;
  for (; i < core.size(); ++i) {
    char c = core[i];
    if (c < '0' || c > '9') throw FormatError("'" + original + "' is not a whole number");
    value = value * 10 + (c - '0');
    // Allows one past the int maximum, 2147483648, so that -2147483648 can still be read; stopping
    // here also keeps long digit runs from overflowing the 64-bit value.
    if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
      throw FormatError("'" + original + "' is out of range");
    }
  }
  if (negative) value = -value;
  // Rejects a positive 2147483648, which the loop let through.
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) {
    throw FormatError("'" + original + "' is out of range");
  }
  return static_cast<int>(value);
}

}  // namespace

int StringHelper::ConvertStringToSignedNumber(const std::optional<std::string>& strNum) {
  if (!strNum) return 0;
  const std::string& text = *strNum;
  if (std::all_of(text.begin(), text.end(), IsBlank)) return 0;
  if (text.find('%') != std::string::npos) {
    std::string withoutPercent;
    std::copy_if(text.begin(), text.end(), std::back_inserter(withoutPercent), [](char c) { return c != '%'; });
    return ParseWholeNumber(text, withoutPercent);
  }
  return ParseWholeNumber(text, text);
}

std::string StringHelper::ToLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string StringHelper::ToUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace ProjectUtils
