#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/gameplay/arena/bots/enemy.h"
#include "game/gameplay/character/player/player.h"
#include "tests/support/practice/practice_stage.h"
#include "platform/vibrator/device.h"
#include "platform/vibrator/java_bridge.h"
#include "tests/support/log_capture.h"

namespace player_testing {

// A fight stage with the fighters' tables and a first-run profile with the first sword: screens
// (with the sounds loaded), floor, wall and main camera, on a phone that vibrates. 60 frames per
// second, fixed steps of 0.02 s. No test may log an error.
class PlayerArenaTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // Enough frames for the audio manager to load every sound.
  static constexpr int kStartUpFrames = 20;

  PlayerArenaTest() : phone(platform::DeviceInfo::Android(26)), runtime(engine::Runtime::Options{kFrame, 0.02}) {
    practice::LoadFighterTables();
    practice::PrepareProfile();
  }

  void TearDown() override {
    for (const auto& line : log.lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }

  void BuildArena() {
    screens = practice::BuildScreens();
    practice::BuildStage();
    runtime.RunFrames(kStartUpFrames);
    platform::JavaBridge::ClearCalls();
    engine::AudioOutput::Current().Clear();
  }
  engine::Ref<Gameplay::Character::Player::Player> SpawnPlayer(const glm::vec3& position = glm::vec3(0.0f)) {
    auto player = practice::SpawnPlayer(position);
    runtime.Step();
    return player;
  }
  engine::Ref<Gameplay::Character::Enemy::Enemy> SpawnBot(const practice::SparringBot& bot) {
    auto spawned = practice::SpawnSparringBot(bot);
    runtime.Step();
    return spawned;
  }

  // Frames until at least `seconds` of game time have passed.
  void RunFor(double seconds) {
    const double until = runtime.time().time + seconds - 1e-9;
    while (runtime.time().time < until) runtime.Step();
  }

  static int Vibrations() {
    int count = 0;
    for (const auto& call : platform::JavaBridge::Calls()) count += call.rfind("Vibrator.vibrate", 0) == 0 ? 1 : 0;
    return count;
  }
  static int Plays(const std::string& sound) {
    return engine::AudioOutput::Current().Count(engine::AudioEventKind::Play, sound);
  }

  platform::ScopedDevice phone;
  testing_support::LogCapture log;
  engine::ScopedRandom random;
  engine::Runtime runtime;
  engine::Ref<engine::GameObject> screens;
};

}  // namespace player_testing
