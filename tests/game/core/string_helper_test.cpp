/*
 * Runs a table of texts through ConvertStringToSignedNumber and expects either a number or a
 * FormatError for each.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/string_helper.h"

namespace {

using ProjectUtils::FormatError;
using ProjectUtils::StringHelper;

TEST(StringHelperTest, ConvertStringToSignedNumber) {
  struct Case {
    std::optional<std::string> text;
    std::optional<int> expected;  // none: FormatError
  };
  // Missing or blank text counts as 0, but a lone "%" is an error: it isn't blank, and without the
  // sign no digits remain. Percent signs are dropped wherever they stand, while spaces are
  // accepted around the number and not inside it. The int limits pass and one step beyond either
  // of them fails.
  const Case cases[] = {
      {std::nullopt, 0},
      {"", 0},
      {"  ", 0},
      {"+15", 15},
      {"-5%", -5},
      {"10%", 10},
      {" 7 ", 7},
      {"%1%0%", 10},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"%", std::nullopt},
      {"12abc", std::nullopt},
      {"1.5", std::nullopt},
      {"+-3", std::nullopt},
      {"-", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? "'" + *c.text + "'" : "none");
    if (c.expected) {
      EXPECT_EQ(StringHelper::ConvertStringToSignedNumber(c.text), *c.expected);
    } else {
      EXPECT_THROW(StringHelper::ConvertStringToSignedNumber(c.text), FormatError);
    }
  }
}

}  // namespace
