/*
 * Checks how the JSON record layer turns structs into text and back, using small structs that list
 * their members in a kFields table. Text comes in through FromJson, which builds a new record,
 * FromJsonOverwrite, which changes an existing one, or FromStringMap, which takes pairs of name
 * and text; ToJson goes the other way. Two kinds of failure are kept apart. Text that cannot be
 * parsed yields no record, while a value that does not fit its field leaves that field alone, adds
 * an entry with its path to ReadProblems and lets the read go on.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <locale>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/random_bits.h"
#include "engine/storage/json_record.h"
#include "engine/storage/type_name.h"

namespace {

using engine::json::Field;
using engine::json::Fields;
using engine::json::ReadProblem;
using engine::json::ReadProblems;

struct Switches {
  bool soundOff = false;
  bool musicOff = false;
  static constexpr auto kFields =
      Fields(Field("soundOff", &Switches::soundOff), Field("musicOff", &Switches::musicOff));
};

struct Part {
  std::string slot;
  int amount = 0;
  static constexpr auto kFields = Fields(Field("slot", &Part::slot), Field("amount", &Part::amount));
};

// Holds one member for each kind of field the tests need: a nested record, scalars, lists, a list
// of records, and both an optional and a shared record. The order of kFields matters, since it
// sets the order of the written members and of the reported problems.
struct Profile {
  Switches settings;
  int coins = 0;
  std::string name;
  // The default is not zero, so a test can tell a field that kept its default from one that was
  // reset to zero. neverFought starts at true for the same use.
  float scale = 1.0f;
  std::vector<int> steps;
  std::vector<std::string> tags;
  std::vector<float> weights;
  std::vector<Part> parts;
  std::optional<Part> sword;
  std::shared_ptr<Part> spare;
  bool neverFought = true;

  static constexpr const char* kTypeName = "Profile";
  static constexpr auto kFields = Fields(
      Field("settings", &Profile::settings), Field("coins", &Profile::coins), Field("name", &Profile::name),
      Field("scale", &Profile::scale), Field("steps", &Profile::steps), Field("tags", &Profile::tags),
      Field("weights", &Profile::weights), Field("parts", &Profile::parts), Field("sword", &Profile::sword),
      Field("spare", &Profile::spare), Field("neverFought", &Profile::neverFought));
};

// A table row as the data tables bind it: every field starts at zero or empty.
struct LevelRow {
  // Without initialisers a plain local LevelRow would hold indeterminate numbers. The tests that
  // expect 0 for a refused or missing cell depend on the reader value-initialising the row.
  int Level;
  float Scale;
  std::string Name;
  static constexpr auto kFields =
      Fields(Field("Level", &LevelRow::Level), Field("Scale", &LevelRow::Scale), Field("Name", &LevelRow::Name));
};

struct LevelTable {
  std::vector<LevelRow> data;
  static constexpr auto kFields = Fields(Field("data", &LevelTable::data));
};

// Fills the fields with values that differ from their defaults, except spare, which stays null so
// that the writer's null case is covered. Tests that need a shared part add it themselves.
Profile FullProfile() {
  Profile p;
  p.settings.musicOff = true;
  p.coins = -12;
  // Quotes and backslashes must come out escaped, while the non-ASCII letter is written as it is.
  p.name = "Zoë \"the\" \\ best";
  p.scale = 0.3f;
  p.steps = {1, 2};
  p.tags = {"a", ""};
  p.weights = {0.1f, 2.0f};
  p.parts = {{"Head", 3}, {"Wing", 0}};
  p.sword = Part{"Blade", 7};
  p.neverFought = false;
  return p;
}

TEST(JsonRecord, WritesCompactJsonInFieldOrder) {
  // Whole floats keep a decimal part, so 2.0f becomes 2.0, and the empty pointer is written as
  // null instead of being left out.
  EXPECT_EQ(engine::json::ToJson(FullProfile()),
            R"({"settings":{"soundOff":false,"musicOff":true},"coins":-12,"name":"Zoë \"the\" \\ best",)"
            R"("scale":0.3,"steps":[1,2],"tags":["a",""],"weights":[0.1,2.0],)"
            R"("parts":[{"slot":"Head","amount":3},{"slot":"Wing","amount":0}],)"
            R"("sword":{"slot":"Blade","amount":7},"spare":null,"neverFought":false})");
}

TEST(JsonRecord, ARecordRoundTrips) {
  Profile original = FullProfile();
  original.spare = std::make_shared<Part>(Part{"Tail", 1});
  const std::string text = engine::json::ToJson(original);
  ReadProblems problems;
  const auto read = engine::json::FromJson<Profile>(text, &problems);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(problems.empty());
  // The records define no equality, so writing the copy again and comparing the texts covers the
  // whole field table at once.
  EXPECT_EQ(engine::json::ToJson(*read), text);
  EXPECT_EQ(read->scale, 0.3f);
  EXPECT_EQ(read->weights, original.weights);
  ASSERT_NE(read->spare, nullptr);
  EXPECT_EQ(read->spare->slot, "Tail");
}

TEST(JsonRecord, NullEmptiesAnOptionalRecordAndAnObjectFillsIt) {
  Profile profile = FullProfile();
  profile.spare = std::make_shared<Part>(Part{"Tail", 1});
  ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"sword":null,"spare":null})", profile));
  EXPECT_FALSE(profile.sword.has_value());
  EXPECT_EQ(profile.spare, nullptr);

  // Both members are empty at this point, so the objects fill new parts. The slot missing from
  // sword therefore reads as "" and not as the earlier "Blade".
  ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"sword":{"amount":2},"spare":{"slot":"Leg"}})", profile));
  ASSERT_TRUE(profile.sword.has_value());
  EXPECT_EQ(profile.sword->amount, 2);
  EXPECT_EQ(profile.sword->slot, "");
  ASSERT_NE(profile.spare, nullptr);
  EXPECT_EQ(profile.spare->slot, "Leg");
}

TEST(JsonRecord, ReadingASharedRecordLeavesOtherHoldersUntouched) {
  auto shared = std::make_shared<Part>(Part{"Tail", 1});
  Profile profile;
  profile.spare = shared;
  // The read must not write through the shared pointer. The profile ends up with a part of its own
  // that starts from the old contents: slot stays "Tail" and amount becomes 5, while the other
  // holder still sees 1.
  ASSERT_TRUE(engine::json::FromJsonOverwrite(R"({"spare":{"amount":5}})", profile));
  EXPECT_EQ(profile.spare->amount, 5);
  EXPECT_EQ(profile.spare->slot, "Tail");
  EXPECT_EQ(shared->amount, 1);
}

TEST(JsonRecord, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  ReadProblems problems;
  // Unknown members are skipped at the top level and inside settings without a problem being
  // reported. "NeverFought" counts as unknown too, because its first letter differs in case.
  const auto read = engine::json::FromJson<Profile>(
      R"({"coins":5,"unknown":{"deep":[1,2]},"settings":{"soundOff":true,"extra":1},"NeverFought":false})",
      &problems);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(read->coins, 5);
  EXPECT_TRUE(read->settings.soundOff);
  EXPECT_FALSE(read->settings.musicOff);
  EXPECT_EQ(read->scale, 1.0f);
  EXPECT_TRUE(read->neverFought);  // names match exactly, case included
  EXPECT_FALSE(read->sword.has_value());
}

TEST(JsonRecord, NullLeavesAPlainFieldAsItWas) {
  const auto read = engine::json::FromJson<Profile>(R"({"coins":null,"name":null,"parts":null,"settings":null})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->coins, 0);
  EXPECT_TRUE(read->parts.empty());
}

TEST(JsonRecord, NumberFieldsTakePlainNumbersFromStrings) {
  struct Case {
    const char* json;
    int coins;
    float scale;
  };
  // Strings may carry a sign, an exponent or a bare leading point. A number written 12.0 has no
  // fractional part, so an int field takes it, and 2147483647 is the largest value a 32-bit int
  // holds.
  const Case cases[] = {
      {R"({"coins":"12","scale":"0.5"})", 12, 0.5f},
      {R"({"coins":"-5","scale":"-2"})", -5, -2.0f},
      {R"({"coins":"+3","scale":"1e2"})", 3, 100.0f},
      {R"({"coins":12.0,"scale":3})", 12, 3.0f},
      {R"({"coins":"2147483647","scale":".25"})", 2147483647, 0.25f},
  };
  for (const Case& c : cases) {
    ReadProblems problems;
    const auto read = engine::json::FromJson<Profile>(c.json, &problems);
    ASSERT_TRUE(read.has_value()) << c.json;
    EXPECT_TRUE(problems.empty()) << c.json << ": " << (problems.empty() ? "" : problems[0].message);
    EXPECT_EQ(read->coins, c.coins) << c.json;
    EXPECT_EQ(read->scale, c.scale) << c.json;
  }
}

TEST(JsonRecord, ValuesThatDoNotFitAreReportedAndLeaveTheField) {
  // The refused values include spaces on either side, hexadecimal and real fractions. 2147483648
  // is one past the int range, and 4294967296 is 2 to the 32nd, which would turn into 0 if it were
  // cut to 32 bits.
  const char* const badCoins[] = {
      R"("")",   R"(" 7")", R"("7 ")", R"("1.5")", R"("abc")", R"("2147483648")",
      R"("0x10")", "12.5", "4294967296", "true", "[1]",
  };
  for (const char* value : badCoins) {
    ReadProblems problems;
    Profile profile;
    // 9 differs from the default 0, so a field that was reset on failure would show up as well as
    // one that was overwritten.
    profile.coins = 9;
    ASSERT_TRUE(engine::json::FromJsonOverwrite(std::string(R"({"coins":)") + value + "}", profile, &problems));
    EXPECT_EQ(profile.coins, 9) << value;
    ASSERT_EQ(problems.size(), 1u) << value;
    EXPECT_EQ(problems[0].path, "coins");
  }
  // A float field refuses what a float cannot keep: beyond its range, or too small to stay nonzero.
  const char* const badScales[] = {R"("1,5")", R"("nan")", R"("inf")", R"("1e50")", "1e300", "3.5e38", "-1e39",
                                   "1e-50",    R"("1e-50")", R"("")",  "false"};
  for (const char* value : badScales) {
    ReadProblems problems;
    // The largest float is about 3.4028235e38, so 3.5e38 does not fit, and 1e-50 lies so far below
    // the smallest subnormal that it would round to zero. In both cases scale must keep its
    // default of 1.
    const auto read = engine::json::FromJson<Profile>(std::string(R"({"scale":)") + value + "}", &problems);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->scale, 1.0f) << value;
    EXPECT_EQ(problems.size(), 1u) << value;
  }
}

TEST(JsonRecord, ProblemsNameTheFieldThroughRecordsAndLists) {
  ReadProblems problems;
  const auto read = engine::json::FromJson<Profile>(
      R"({"settings":{"soundOff":"yes"},"parts":[{"amount":1},{"amount":"x"}],"steps":[1,"2",null,"z"],)"
      R"("name":5,"sword":3,"tags":{}})",
      &problems);
  ASSERT_TRUE(read.has_value());
  std::vector<std::string> paths;
  for (const ReadProblem& problem : problems) paths.push_back(problem.path);
  // Problems come in field table order, not text order: "name" stands after "parts" in the text
  // but is reported before it. The index in steps[3] counts from zero and includes the null
  // element.
  EXPECT_EQ(paths, (std::vector<std::string>{"settings.soundOff", "name", "steps[3]", "tags", "parts[1].amount",
                                              "sword"}));
  // A null or refused element still takes its place with the value 0, so the elements after it
  // keep their index. "2" converts to 2.
  EXPECT_EQ(read->steps, (std::vector<int>{1, 2, 0, 0}));
  ASSERT_EQ(read->parts.size(), 2u);
  EXPECT_EQ(read->parts[1].amount, 0);
  // Index 4 is parts[1].amount in the order checked above.
  EXPECT_EQ(problems[4].message, R"(expects a whole number, got "x")");
}

TEST(JsonRecord, TextThatIsNotAJsonObjectReadsAsNothing) {
  // A number beyond the range of a double is unreadable text too, wherever it stands.
  for (const char* text : {"", "{", "{\"coins\":1,}", "[1]", "null", "\"x\"", "{} x", "{\"coins\":1e400}",
                           "{\"other\":[-1e400]}"}) {
    ReadProblems problems;
    EXPECT_FALSE(engine::json::FromJson<Profile>(text, &problems).has_value()) << text;
    ASSERT_EQ(problems.size(), 1u) << text;
    EXPECT_EQ(problems[0].path, "");
    Profile profile;
    // Parsing has to finish before any field is written. In {"coins":1,} the first member is fine
    // by itself, yet coins must still be 4 after the stray comma makes the text unreadable.
    profile.coins = 4;
    EXPECT_FALSE(engine::json::FromJsonOverwrite(text, profile)) << text;
    EXPECT_EQ(profile.coins, 4);
  }
}

TEST(JsonRecord, TextNestedTooDeepReadsAsNothingWithoutExhaustingTheStack) {
  const int depth = 100000;
  // "name" is a known field and "other" is not, so the depth limit must also hold for values that
  // would be skipped.
  for (const char* member : {"name", "other"}) {
    const std::string text =
        std::string("{\"") + member + "\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    ReadProblems problems;
    EXPECT_FALSE(engine::json::FromJson<Profile>(text, &problems).has_value()) << member;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].message.find("nested deeper"), std::string::npos) << problems[0].message;
  }
  // Brackets inside strings, escaped quotes among them, are text, not nesting.
  const auto read = engine::json::FromJson<Profile>("{\"name\":\"" + std::string(depth, '[') + "\\\"{\"}");
  ASSERT_TRUE(read.has_value());
  // The value holds 100000 opening brackets, an escaped quote and a brace. Taking the escaped
  // quote for the end of the string would misread what follows it.
  EXPECT_EQ(read->name, std::string(depth, '[') + "\"{");
}

struct Weights {
  std::vector<float> values;
  static constexpr auto kFields = Fields(Field("values", &Weights::values));
};

TEST(JsonRecord, FloatsWriteTheirShortestTextAndReadBackExactly) {
  Weights small{{0.3f, 1.0f, -0.1f, 1e-7f, 3.4028235e38f, 100.5f}};
  // The expected text fixes the exponent form: a sign and at least two digits, so 1e-7f is written
  // 1e-07 and the largest float ends in e+38.
  EXPECT_EQ(engine::json::ToJson(small), R"({"values":[0.3,1.0,-0.1,1e-07,3.4028235e+38,100.5]})");

  engine::RandomBits bits(1);
  Weights many;
  while (many.values.size() < 20000) {
    // Reinterpreting random bits spreads the samples over the whole exponent range, very small and
    // very large values included, which drawing from a numeric interval would not do.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits.Next()));
    // Infinities and NaN have no JSON number form, so they are left out.
    if (std::isfinite(value)) many.values.push_back(value);
  }
  const auto read = engine::json::FromJson<Weights>(engine::json::ToJson(many));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->values.size(), many.values.size());
  for (std::size_t i = 0; i < many.values.size(); ++i) {
    // Compares bits because == treats 0.0 and -0.0 as equal and would hide a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(read->values[i]), std::bit_cast<std::uint32_t>(many.values[i]))
        << many.values[i];
  }
}

// A locale whose decimal point is a comma, as on many players' devices.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(JsonRecord, NumbersIgnoreTheLocale) {
  // The locale object owns the new facet and deletes it, so there is no delete here. Setting the
  // global locale returns the old one, which is kept for restoring.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  Profile profile;
  profile.scale = 1.5f;
  const std::string text = engine::json::ToJson(profile);
  const auto read = engine::json::FromJson<Profile>(R"({"scale":"2.25","coins":"1000"})");
  // Restored before the first check, because a failing ASSERT returns at once and would leave the
  // comma locale in place for later tests.
  std::locale::global(previous);
  EXPECT_NE(text.find("\"scale\":1.5"), std::string::npos);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->scale, 2.25f);
  EXPECT_EQ(read->coins, 1000);
}

TEST(JsonRecord, StringCellsBindThroughTheFieldTable) {
  ReadProblems problems;
  const std::vector<std::pair<std::string, std::string>> cells = {
      {"Name", "say \"hi\" \\ there"}, {"Level", "3"}, {"Scale", "1.25"}, {"Unknown", "x"}};
  // Cells are raw text, not JSON, so the quotes and the backslash in Name arrive unchanged, and
  // the unknown cell passes without a problem.
  const LevelRow row = engine::json::FromStringMap<LevelRow>(cells, &problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(row.Level, 3);
  EXPECT_EQ(row.Scale, 1.25f);
  EXPECT_EQ(row.Name, "say \"hi\" \\ there");

  // A std::map works as the source as well as a vector of pairs. The problem list was still empty,
  // so both entries come from this call: a leading space and an empty text are not numbers.
  const LevelRow partial = engine::json::FromStringMap<LevelRow>(
      std::map<std::string, std::string>{{"Level", " 4"}, {"Scale", ""}}, &problems);
  EXPECT_EQ(partial.Level, 0);
  EXPECT_EQ(partial.Scale, 0.0f);
  EXPECT_EQ(partial.Name, "");
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].path, "Level");
  EXPECT_EQ(problems[1].path, "Scale");
}

TEST(JsonRecord, ATableOfStringRowsBindsIntoItsHolder) {
  ReadProblems problems;
  const auto table = engine::json::FromJson<LevelTable>(
      R"({"data":[{"Scale":"1","Level":"1"},{"Level":"two","Name":"b"}]})", &problems);
  ASSERT_TRUE(table.has_value());
  ASSERT_EQ(table->data.size(), 2u);
  EXPECT_EQ(table->data[0].Level, 1);
  EXPECT_EQ(table->data[0].Scale, 1.0f);
  // The bad Level does not drop its row: Level stays 0 and Name is still read.
  EXPECT_EQ(table->data[1].Level, 0);
  EXPECT_EQ(table->data[1].Name, "b");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].path, "data[1].Level");
}

// The name carries no namespace, although Profile sits in an unnamed one, so it can be used as
// part of a settings key.
TEST(TypeName, GivesTheDeclaredShortName) { EXPECT_EQ("LD-" + engine::TypeName<Profile>(), "LD-Profile"); }

}  // namespace
