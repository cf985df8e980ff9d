// The number readers: the signed-number conversion of table text, the plain-number cells of int
// and float fields, and the amounts arithmetic. A number that reads comes back from its own text.

#include <cstring>
#include <string>

#include "engine/storage/json_record.h"
#include "fuzz/fuzz_target.h"
#include "game/core/string_helper.h"
#include "game/data/amounts.h"

namespace {

// One int and one float field, so the same text is tried as both kinds of number.
struct Cells {
  int whole = 0;
  float real = 0.0f;
  static constexpr auto kFields =
      engine::json::Fields(engine::json::Field("whole", &Cells::whole), engine::json::Field("real", &Cells::real));
};

// A value that converts must survive a round trip: if the text reads as -7, then "-7" must read as
// -7 again. Refusal with a FormatError is an accepted outcome.
void SignedNumber(const std::string& text) {
  try {
    const int value = ProjectUtils::StringHelper::ConvertStringToSignedNumber(text);
    FUZZ_CHECK(ProjectUtils::StringHelper::ConvertStringToSignedNumber(std::to_string(value)) == value);
  } catch (const ProjectUtils::FormatError&) {
  }
}

void PlainNumberCells(const std::string& text) {
  engine::json::ReadProblems problems;
  const std::pair<std::string, std::string> cells[] = {{"whole", text}, {"real", text}};
  const Cells read = engine::json::FromStringMap<Cells>(cells, &problems);
  // Two cells may report at most one problem each.
  FUZZ_CHECK(problems.size() <= 2);
  const auto back = engine::json::FromJson<Cells>(engine::json::ToJson(read));
  // Not-a-number is unequal to itself, so this also demands that real never reads as one.
  FUZZ_CHECK(back.has_value() && back->whole == read.whole && back->real == read.real);
}

void Amounts(const std::uint8_t* data, std::size_t size) {
  // Three 4-byte values are cut from the first 12 bytes; shorter input cannot fill them.
  if (size < 12) return;
  int amount = 0;
  int change = 0;
  float factor = 0.0f;
  // memcpy works at any alignment and keeps every bit pattern, so extreme ints and infinite
  // factors reach the arithmetic.
  std::memcpy(&amount, data, 4);
  std::memcpy(&change, data + 4, 4);
  std::memcpy(&factor, data + 8, 4);
  Data::AddAmount(amount, change);
  Data::ScaleAmount(amount, factor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzzing::Text(data, size));
  SignedNumber(text);
  PlainNumberCells(text);
  Amounts(data, size);
  return 0;
}
