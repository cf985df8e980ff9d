/*
 * Verifies which calls reach the Android vibrator for a given device, API level and user setting.
 * A `ScopedDevice` sets the pretended phone or desktop, `Vibration` takes its Java handles during
 * initialisation, and `JavaBridge` records the calls as text for comparison. `Vibration` keeps
 * static state, so loops over several devices reset it after switching the device and before
 * initialising again. The manager initialises it when it starts, which takes one `Step` after
 * creation; until then vibration requests do nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/vibration.h"
#include "game/core/vibration_manager.h"
#include "game/data/user_local_data.h"
#include "platform/vibrator/device.h"
#include "platform/vibrator/java_bridge.h"

namespace {

using Manager::VibrationManager;
using platform::DeviceInfo;
using platform::JavaBridge;
using platform::ScopedDevice;
using Utils::Vibration;

class VibrationTest : public ::testing::Test {
 protected:
  // A manager on a started object, as on the kept-alive root; one per runtime.
  static engine::Ref<VibrationManager> StartManager(engine::Runtime& runtime) {
    auto manager = engine::GameObject::Create("root")->AddComponent<VibrationManager>();
    // The first step starts the manager, which takes the handles through the bridge. Clearing the
    // record afterwards leaves just the calls a test makes itself.
    runtime.Step();
    JavaBridge::ClearCalls();
    return manager;
  }
};

TEST_F(VibrationTest, ApiLevelChoosesBetweenTimedVibrationAndOneShotEffect) {
  struct Case {
    int apiLevel;
    std::vector<std::string> calls;
  };
  // 26 is the first level with VibrationEffect: at 25 the duration goes straight to the vibrator,
  // from 26 on an effect object is created and then played, which makes two recorded calls.
  const Case cases[] = {
      {25, {"Vibrator.vibrate(50)"}},
      {26, {"android.os.VibrationEffect.createOneShot(50, -1)", "Vibrator.vibrate(VibrationEffect.OneShot(50, -1))"}},
      {34, {"android.os.VibrationEffect.createOneShot(50, -1)", "Vibrator.vibrate(VibrationEffect.OneShot(50, -1))"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apiLevel);
    ScopedDevice phone(DeviceInfo::Android(c.apiLevel));
    // Without this, handles and the initialised flag from the previous level would carry over and
    // the new device would not be looked at.
    Vibration::Reset();
    engine::Runtime runtime;
    auto manager = StartManager(runtime);
    manager->Vibrating(50);
    EXPECT_EQ(JavaBridge::Calls(), c.calls);
  }
}

TEST_F(VibrationTest, OperatingSystemTextGivesTheApiLevelOnAndroidOnly) {
  struct Case {
    platform::DevicePlatform platform;
    std::string operatingSystem;
    int expected;
  };
  // The level is the number directly after "API-". Text without the marker, or with something
  // other than a digit after it, gives 0, and so does a desktop even when its text holds a valid
  // level.
  const Case cases[] = {
      {platform::DevicePlatform::Android, "Android OS 13 / API-33 (TP1A.220624.014)", 33},
      {platform::DevicePlatform::Android, "Android OS 7.1.2 / API-25 (N2G47H)", 25},
      {platform::DevicePlatform::Android, "API-26 API-30", 26},  // the first one counts
      {platform::DevicePlatform::Android, "Android OS without a level", 0},
      {platform::DevicePlatform::Android, "API-x9", 0},
      {platform::DevicePlatform::Desktop, "Linux API-33", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operatingSystem);
    DeviceInfo device;
    device.platform = c.platform;
    device.operatingSystem = c.operatingSystem;
    ScopedDevice scoped(device);
    EXPECT_EQ(Vibration::AndroidVersion(), c.expected);
  }
}

TEST_F(VibrationTest, SwitchedOffNothingVibratesOnAnyPlatform) {
  // True means switched off here: the flag states that vibration is inactive.
  Data::UserLocalData::Instance().SettingData.IsVibrationInActivate = true;
  // A phone and a default device, which is not a phone; the empty record must hold for both.
  for (const DeviceInfo& device : {DeviceInfo::Android(30), DeviceInfo{}}) {
    ScopedDevice scoped(device);
    Vibration::Reset();
    engine::Runtime runtime;
    auto manager = StartManager(runtime);
    manager->Vibrating(50);
    EXPECT_TRUE(JavaBridge::Calls().empty());
  }
}

TEST_F(VibrationTest, InitializeTakesTheHandlesOnce) {
  ScopedDevice phone(DeviceInfo::Android(28));
  Vibration::Initialize();
  // A copy of the record after the first call; the second Initialize has to leave the record equal
  // to it, so no handle is fetched twice.
  const std::vector<std::string> first = JavaBridge::Calls();
  EXPECT_EQ(first, (std::vector<std::string>{"engine.player.PlayerActivity.currentActivity",
                                             "currentActivity.getSystemService(\"vibrator\")",
                                             "currentActivity.getApplicationContext()"}));
  Vibration::Initialize();
  EXPECT_EQ(JavaBridge::Calls(), first);
  EXPECT_TRUE(Vibration::IsInitialized);
  // Present because level 28 has the effect class, being at or above 26.
  EXPECT_TRUE(Vibration::VibrationEffect);
}

TEST_F(VibrationTest, VibrationBeforeTheManagerStartedDoesNothing) {
  ScopedDevice phone(DeviceInfo::Android(30));
  engine::Runtime runtime;
  // No Step follows, so the manager exists without having started and Vibration has no handles,
  // although the device is a capable phone.
  auto manager = engine::GameObject::Create("root")->AddComponent<VibrationManager>();
  EXPECT_NO_THROW(manager->Vibrating(50));  // created, not yet started
  EXPECT_NO_THROW(Vibration::Nope());
  EXPECT_FALSE(Vibration::HasVibrator());
  EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(VibrationTest, OffAPhoneInitialisationIsDoneAndNothingCrossesTheBridge) {
  ScopedDevice desktop(DeviceInfo{});
  engine::Runtime runtime;
  auto manager = StartManager(runtime);
  // Initialisation counts as done even without a phone, so it isn't attempted again; the calls
  // below then return without touching the bridge.
  EXPECT_TRUE(Vibration::IsInitialized);
  manager->Vibrating(50);
  Vibration::Peek();
  Vibration::Cancel();
  EXPECT_FALSE(Vibration::HasVibrator());
  EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(VibrationTest, OfferedPatternsAndQueries) {
  struct Case {
    int apiLevel;
    std::vector<std::string> calls;
  };
  // Peek is one pulse of 100 ms, Pop passes on its own duration, and Nope is a pattern of
  // alternating pauses and pulses: no wait, then two pulses of 50 ms with 50 ms between them. Both
  // levels must produce the same vibrations, as effects from 26 on and as plain durations or
  // arrays below.
  const Case cases[] = {
      {26,
       {"Vibrator.vibrate(VibrationEffect.OneShot(100, -1))", "Vibrator.vibrate(VibrationEffect.Waveform([0, 50, 50, 50], -1))",
        "Vibrator.vibrate(VibrationEffect.OneShot(20, -1))", "Vibrator.cancel()"}},
      {24, {"Vibrator.vibrate(100)", "Vibrator.vibrate([0, 50, 50, 50], -1)", "Vibrator.vibrate(20)", "Vibrator.cancel()"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apiLevel);
    ScopedDevice phone(DeviceInfo::Android(c.apiLevel));
    Vibration::Reset();
    Vibration::Initialize();
    // Removes the calls made while taking the handles, so the comparison starts with Peek.
    JavaBridge::ClearCalls();
    Vibration::Peek();
    Vibration::Nope();
    Vibration::Pop(20);
    Vibration::Cancel();
    std::vector<std::string> vibratorCalls;
    for (const auto& call : JavaBridge::Calls()) {
      // Keeps entries that begin with "Vibrator."; the effect-creating calls start with
      // "android.os." and are covered by the API level test above.
      if (call.rfind("Vibrator.", 0) == 0) vibratorCalls.push_back(call);
    }
    EXPECT_EQ(vibratorCalls, c.calls);
    EXPECT_TRUE(Vibration::HasVibrator());
  }
}

}  // namespace
