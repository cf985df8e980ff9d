#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace ProjectUtils {

// Table text holding a signed whole number could not be read.
class FormatError : public std::invalid_argument {
 public:
  explicit FormatError(const std::string& what) : std::invalid_argument(what) {}
};

class StringHelper {
 public:
  // Empty or blank text gives 0; every "%" is dropped; the rest must be a whole number with
  // optional blanks around it and one optional sign, within 32 bits. Anything else throws
  // FormatError.
  static int ConvertStringToSignedNumber(const std::optional<std::string>& strNum);
  // ASCII letters only: table texts are plain English names.
  static std::string ToLower(std::string text);
  static std::string ToUpper(std::string text);
};

}  // namespace ProjectUtils
