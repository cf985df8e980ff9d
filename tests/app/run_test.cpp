/*
 * Runs the app through its entry function and judges it by the status, the two output streams and
 * the files left on disk. The fixture gives each test a temporary folder, and the data folder
 * inside it does not exist until something creates it. Status 0 is a normal end, 2 a refused
 * command line, and 1 a failure at the start or at the final save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunArena(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = app::Run(args, out, err);
  return {status, out.str(), err.str()};
}

class RunTest : public ::testing::Test {
 protected:
  // Only builds the path, so a test can tell from the folder's absence that nothing ran.
  std::string DataDir() const { return (temp_.path() / "data").string(); }
  TempDir temp_;
};

TEST_F(RunTest, ARunSavesTheSettingsAndEndsWithStatus0) {
  const Outcome run = RunArena({"--scene", "engine", "--frames", "3", "--data-dir", DataDir()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("ran 3 frames"), std::string::npos) << run.out;
  EXPECT_TRUE(std::filesystem::is_regular_file(temp_.path() / "data" / "settings.json"));
}

TEST_F(RunTest, ABadCommandLineShowsTheUsageAndEndsWithStatus2) {
  for (const char* seconds : {"inf", "nan", "1e308"}) {
    const Outcome run = RunArena({"--seconds", seconds, "--data-dir", DataDir()});
    EXPECT_EQ(run.status, 2) << seconds;
    EXPECT_NE(run.err.find("usage: arena"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / "data")) << seconds;  // nothing ran
  }
  EXPECT_EQ(RunArena({"--data-dir", ""}).status, 2);
}

TEST_F(RunTest, MissingAssetsAreReportedWithWhereTheyWereLookedFor) {
  const std::string missing = (temp_.path() / "no-assets").string();
  testing_support::ScopedEnv env("ARENA_ASSETS", missing.c_str());
  const Outcome run = RunArena({"--scene", "engine", "--frames", "1", "--data-dir", DataDir()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(missing), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(RunTest, AQuitSaveThatFailsEndsWithStatus1) {
  // A regular file cannot hold a folder, so the data folder below it cannot be created and the
  // save at quit has nowhere to go.
  temp_.Write("blocker", "a file where the data folder should be");
  const Outcome run =
      RunArena({"--scene", "engine", "--frames", "1", "--data-dir", (temp_.path() / "blocker" / "arena").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;
}

TEST_F(RunTest, APipeInPlaceOfTheSettingsFileStopsTheStartWithStatus1) {
  std::filesystem::create_directories(DataDir());
  // Opening a pipe for reading normally blocks until someone opens it for writing, so the app has
  // to refuse it by its file type; otherwise this test could hang instead of failing.
  ASSERT_EQ(::mkfifo((temp_.path() / "data" / "settings.json").c_str(), 0600), 0);
  const Outcome run = RunArena({"--scene", "engine", "--frames", "1", "--data-dir", DataDir()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << run.err;
}

}  // namespace
