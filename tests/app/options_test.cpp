/*
 * Pins down what the command line parser accepts, which values it stores and which inputs raise a
 * UsageError, and checks that the usage text stays in step with the option table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

using app::ParseOptions;
using app::UsageError;

TEST(Options, SecondsMustBeAFinitePositiveNumberOfAtMostADay) {
  // The texts break the rule in different ways: "1e308" is finite but far over a day, "-0" is zero
  // and so not positive, and "1s" and " 5" hold characters besides the number.
  for (const char* bad : {"inf", "-inf", "nan", "1e308", "86400.001", "0", "-0", "-1", "", "abc", "1s", " 5"}) {
    EXPECT_THROW(ParseOptions({"--seconds", bad}), UsageError) << "'" << bad << "'";
  }
  EXPECT_EQ(ParseOptions({"--seconds", "0.5"}).seconds, 0.5);
  // The upper limit itself is allowed: 24 * 60 * 60 = 86400, while 86400.001 above is refused.
  EXPECT_EQ(ParseOptions({"--seconds", "86400"}).seconds, 86400.0);
}

TEST(Options, TheDataFolderCannotBeEmpty) {
  EXPECT_THROW(ParseOptions({"--data-dir", ""}), UsageError);
  EXPECT_EQ(ParseOptions({"--data-dir", "saves"}).dataDir, "saves");
  EXPECT_EQ(ParseOptions({}).dataDir, "");  // the user's data folder
}

TEST(Options, EveryOptionOfTheTableParses) {
  const app::Options options =
      ParseOptions({"--scene", "engine", "--frames", "12", "--seed", "7", "--data-dir", "d", "-h"});
  EXPECT_EQ(options.scene, "engine");
  EXPECT_EQ(options.frames, 12);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.dataDir, "d");
  EXPECT_TRUE(options.help);
  EXPECT_TRUE(ParseOptions({"--help"}).help);
}

TEST(Options, BadCommandLinesAreRefused) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},                          // no value
      {"--frames", "-1"},                    // negative
      {"--frames", "2.5"},                   // not whole
      {"--frames", "3", "--seconds", "1"},   // both
      {"--seed", "-1"},                      // not a seed
      {"--scene", "nowhere"},                // unknown scene
      {"--bogus"},                           // unknown option
      {"frames"},                            // not an option
  };
  for (const auto& args : bad) EXPECT_THROW(ParseOptions(args), UsageError) << args.front();
}

TEST(Options, TheUsageTextNamesEveryOptionWithItsValue) {
  const std::string usage = app::UsageText();
  for (const app::OptionSpec& option : app::OptionTable()) {
    // An option without a value is looked up by its flag alone; otherwise flag and value must
    // stand together in the text with one space between them.
    const std::string shown = option.value.empty() ? option.flag : option.flag + " " + option.value;
    EXPECT_NE(usage.find(shown), std::string::npos) << shown;
  }
  EXPECT_NE(usage.find("engine: "), std::string::npos);  // the scenes are listed
}

}  // namespace
