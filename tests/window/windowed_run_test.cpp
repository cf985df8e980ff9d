#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
  int status;
  std::string out;
};

// The arena command in a process of its own, as a person starts it.
Outcome RunArena(const std::string& args) {
  const std::string command = std::string(ARENA_EXECUTABLE) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "cannot start " + command};
  Outcome outcome{0, ""};
  char buffer[4096];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) outcome.out += buffer;
  outcome.status = pclose(pipe);
  return outcome;
}

// The account without the window's closing line.
std::string WithoutWindowLine(const std::string& out) {
  const std::size_t at = out.find("window: ");
  return at == std::string::npos ? out : out.substr(0, at);
}

// The same seed gives the same game in a window as headless: the window steps the runtime
// exactly as a headless run does, and only adds the drawing, the sound and the pacing.
TEST(WindowedRunTest, TheWindowPlaysTheSameGameAsAHeadlessRun) {
  testing_support::TempDir windowed, headless;
  const Outcome shown = RunArena("--autopilot --frames 240 --seed 5 --data-dir " + windowed.path().string());
  const Outcome plain = RunArena("--headless --frames 240 --seed 5 --data-dir " + headless.path().string());
  ASSERT_EQ(shown.status, 0) << shown.out;
  ASSERT_EQ(plain.status, 0) << plain.out;
  EXPECT_NE(shown.out.find("window: 240 frames at 60 per second"), std::string::npos) << shown.out;
  EXPECT_EQ(plain.out.find("window: "), std::string::npos);
  EXPECT_EQ(WithoutWindowLine(shown.out), plain.out);
}

}  // namespace
