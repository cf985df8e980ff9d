#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/run.h"
#include "tests/support/temp_dir.h"

namespace {

// The account of a whole game played from a first launch (a data folder of its own).
std::string PlayFromFirstLaunch() {
  testing_support::TempDir dataDir;
  std::ostringstream out;
  std::ostringstream err;
  const int status = app::Run({"--fights", "3", "--seed", "7", "--data-dir", dataDir.path().string()}, out, err);
  EXPECT_EQ(status, 0) << err.str();
  return out.str();
}

// A second run in the same process starts as a new process would: the same seed tells the same
// game, line for line, down to the frames and game time of the last line.
TEST(RepeatRunTest, TheSameSeedTellsTheSameAccountTwiceInOneProcess) {
  const std::string first = PlayFromFirstLaunch();
  const std::string second = PlayFromFirstLaunch();
  EXPECT_EQ(first, second);
}

}  // namespace
