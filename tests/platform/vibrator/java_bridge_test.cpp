/*
 * Makes Java-style calls on a simulated device and checks their results, the call log and the
 * errors. ScopedDevice decides which classes exist and whether there is a vibrator, while
 * JavaClass and JavaObject look members up by name at run time. A device must be in place before a
 * JavaClass is made, because its constructor already throws for a class the device lacks.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "platform/vibrator/device.h"
#include "platform/vibrator/java_bridge.h"

namespace {

using platform::DeviceInfo;
using platform::JavaBridge;
using platform::JavaClass;
using platform::JavaException;
using platform::JavaObject;
using platform::ScopedDevice;

// The log is static and outlives a test, so it is emptied on both sides: before, so that an exact
// comparison sees no older entries, and after, so that none are left for others.
class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { JavaBridge::ClearCalls(); }
  void TearDown() override { JavaBridge::ClearCalls(); }
};

TEST_F(JavaBridgeTest, AndroidStandInHandsOutTheVibratorAndLogsEveryCall) {
  ScopedDevice phone(DeviceInfo::Android(30));
  JavaClass player(JavaBridge::kPlayerActivityClass);
  auto activity = player.GetStatic<JavaObject>("currentActivity");
  auto vibrator = activity.Call<JavaObject>("getSystemService", std::string("vibrator"));
  auto context = activity.Call<JavaObject>("getApplicationContext");
  // The cast matters: Java's createOneShot takes a long followed by an int, and a plain 50 would
  // travel as an int.
  auto effect = JavaClass("android.os.VibrationEffect")
                    .CallStatic<JavaObject>("createOneShot", std::int64_t{50}, -1);
  vibrator.Call("vibrate", effect);
  vibrator.Call("vibrate", std::vector<std::int64_t>{0, 50}, -1);
  const auto service = JavaClass("android.content.Context").GetStatic<std::string>("VIBRATOR_SERVICE");
  EXPECT_TRUE(context.Call<JavaObject>("getSystemService", service).Call<bool>("hasVibrator"));

  // Entries stand in call order. A static field is logged without parentheses and a method with
  // them, strings are quoted, and objects appear by their description. Making a JavaClass adds no
  // entry.
  EXPECT_EQ(JavaBridge::Calls(), (std::vector<std::string>{
                                     "engine.player.PlayerActivity.currentActivity",
                                     "currentActivity.getSystemService(\"vibrator\")",
                                     "currentActivity.getApplicationContext()",
                                     "android.os.VibrationEffect.createOneShot(50, -1)",
                                     "Vibrator.vibrate(VibrationEffect.OneShot(50, -1))",
                                     "Vibrator.vibrate([0, 50], -1)",
                                     "android.content.Context.VIBRATOR_SERVICE",
                                     "Context.getSystemService(\"vibrator\")",
                                     "Vibrator.hasVibrator()",
                                 }));
}

TEST_F(JavaBridgeTest, ClassesTheDeviceDoesNotHaveAreNotFound) {
  {
    ScopedDevice desktop(DeviceInfo{});
    EXPECT_THROW(JavaClass{JavaBridge::kPlayerActivityClass}, JavaException);
  }
  // VibrationEffect came with API level 26, so a phone at 25 has the player's activity but not
  // this class.
  ScopedDevice oldPhone(DeviceInfo::Android(25));
  EXPECT_NO_THROW(JavaClass{JavaBridge::kPlayerActivityClass});
  EXPECT_THROW(JavaClass{"android.os.VibrationEffect"}, JavaException);
}

TEST_F(JavaBridgeTest, WrongMembersAndNullObjectsFail) {
  ScopedDevice phone(DeviceInfo::Android(26, /*withVibrator=*/false));
  auto activity = JavaClass(JavaBridge::kPlayerActivityClass).GetStatic<JavaObject>("currentActivity");
  auto vibrator = activity.Call<JavaObject>("getSystemService", std::string("vibrator"));
  EXPECT_FALSE(vibrator.Call<bool>("hasVibrator"));
  EXPECT_THROW(vibrator.Call("vibrate", std::string("50")), JavaException);
  EXPECT_THROW(vibrator.Call<std::string>("hasVibrator"), JavaException);  // a bool, not a text
  // An unknown service is no error but gives a null object, which tests false. Calling a method on
  // a null object is what throws, and with the engine's own error type instead of JavaException.
  EXPECT_FALSE(activity.Call<JavaObject>("getSystemService", std::string("camera")));
  EXPECT_THROW(JavaObject().Call("cancel"), engine::NullReferenceError);
}

}  // namespace
