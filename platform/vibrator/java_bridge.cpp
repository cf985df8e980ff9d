/*
 * Answers calls to a small set of Java classes by comparing names in code, and logs member access
 * as text. A JavaClass checks its name through FindClass when it is constructed; GetStatic,
 * CallStatic and Call then match the member name, and for methods the argument types, and return a
 * plain value or a JavaObject. A typical chain runs from the current activity, through
 * getSystemService, to a vibrator object. A member that matches nothing throws JavaException, but
 * its call is already in the log.
 */
#include "platform/vibrator/java_bridge.h"

#include "engine/core/errors.h"
#include "platform/vibrator/device.h"

namespace platform {

namespace {

constexpr const char* kContextClass = "android.content.Context";
constexpr const char* kVibrationEffectClass = "android.os.VibrationEffect";
constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kVibratorClass = "android.os.Vibrator";
// Marks the objects that the VibrationEffect factory methods return. Call has no branch for it, so
// a method called on such an object throws; it serves only as an argument to vibrate.
constexpr const char* kEffectObjectClass = "android.os.VibrationEffect$Instance";
constexpr int kFirstApiWithVibrationEffect = 26;

std::vector<std::string>& CallLog() {
  static std::vector<std::string> calls;
  return calls;
}

std::string Describe(const JavaArgument& argument) {
  struct Visitor {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const { return "\"" + value + "\""; }
    std::string operator()(const std::vector<std::int64_t>& values) const {
      std::string text = "[";
      for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
      return text + "]";
    }
    // label() throws on an empty reference, so null is written here without asking for it.
    std::string operator()(const JavaObject& object) const { return object ? object.label() : "null"; }
  };
  return std::visit(Visitor{}, argument);
}

std::string DescribeAll(const std::vector<JavaArgument>& arguments) {
  std::string text;
  for (std::size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + Describe(arguments[i]);
  return text;
}

void Record(const std::string& target, const std::string& member, const std::string& arguments) {
  CallLog().push_back(target + "." + member + "(" + arguments + ")");
}

// True when the arguments have exactly these types in this order. Nothing is converted: 50 passed
// as an int is not a std::int64_t, so vibrate with an int 50 ends in NoSuchMethodError.
template <class... Kinds>
bool Shaped(const std::vector<JavaArgument>& arguments) {
  // Checked first, so that the index below stays within the arguments.
  if (arguments.size() != sizeof...(Kinds)) return false;
  std::size_t i = 0;
  return (std::holds_alternative<Kinds>(arguments[i++]) && ...);
}

// Being [[noreturn]], it lets functions that return a value end with this call.
[[noreturn]] void NoSuchMember(const std::string& kind, const std::string& className, const std::string& member,
                               const std::vector<JavaArgument>& arguments) {
  throw JavaException(kind + ": " + className + "." + member + "(" + DescribeAll(arguments) + ")");
}

}  // namespace

const std::string& JavaObject::label() const {
  if (!node_) throw engine::NullReferenceError("call on a null Java object");
  return node_->label;
}

// The lookup uses className_ because the parameter has been moved from. When it throws, the
// construction fails with it.
JavaClass::JavaClass(std::string className) : className_(std::move(className)) { JavaBridge::FindClass(className_); }

const std::vector<std::string>& JavaBridge::Calls() { return CallLog(); }

void JavaBridge::ClearCalls() { CallLog().clear(); }

JavaObject JavaBridge::MakeObject(std::string className, std::string label) {
  return JavaObject(std::make_shared<const JavaObject::Node>(JavaObject::Node{std::move(className), std::move(label)}));
}

// Decides by the device that is current at the moment of the lookup: VibrationEffect is found at
// API level 26 but throws at 25, and off Android every name throws.
void JavaBridge::FindClass(const std::string& className) {
  const DeviceInfo& device = Device::Current();
  const bool known = className == kPlayerActivityClass || className == kContextClass ||
                     (className == kVibrationEffectClass && device.apiLevel >= kFirstApiWithVibrationEffect);
  if (!device.isAndroid() || !known) throw JavaException("ClassNotFoundException: " + className);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
  CallLog().push_back(className + "." + field);
  if (className == kPlayerActivityClass && field == "currentActivity") {
    return MakeObject(kActivityClass, "currentActivity");
  }
  // The same text that Call expects as the argument of getSystemService.
  if (className == kContextClass && field == "VIBRATOR_SERVICE") return std::string("vibrator");
  throw JavaException("NoSuchFieldError: " + className + "." + field);
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaArgument>& arguments) {
  Record(className, method, DescribeAll(arguments));
  if (className == kVibrationEffectClass) {
    // The label repeats the arguments, so an effect made from 50 and -1 later appears in the log
    // as "Vibrator.vibrate(VibrationEffect.OneShot(50, -1))".
    if (method == "createOneShot" && Shaped<std::int64_t, int>(arguments)) {
      return MakeObject(kEffectObjectClass, "VibrationEffect.OneShot(" + DescribeAll(arguments) + ")");
    }
    if (method == "createWaveform" && Shaped<std::vector<std::int64_t>, int>(arguments)) {
      return MakeObject(kEffectObjectClass, "VibrationEffect.Waveform(" + DescribeAll(arguments) + ")");
    }
  }
  NoSuchMember("NoSuchMethodError", className, method, arguments);
}

JavaValue JavaBridge::Call(const JavaObject& target, const std::string& method,
                           const std::vector<JavaArgument>& arguments) {
  // Must come first: label() throws for an empty reference, before anything is logged and before
  // node_ is dereferenced on the next line.
  const std::string& label = target.label();
  const std::string& className = target.node_->className;
  Record(label, method, DescribeAll(arguments));

  if (className == kActivityClass || className == kContextClass) {
    if (method == "getSystemService" && Shaped<std::string>(arguments)) {
      // Android hands out null for a service it does not know.
      if (std::get<std::string>(arguments[0]) != "vibrator") return JavaObject();
      return MakeObject(kVibratorClass, "Vibrator");
    }
    if (className == kActivityClass && method == "getApplicationContext" && arguments.empty()) {
      return MakeObject(kContextClass, "Context");
    }
  }
  if (className == kVibratorClass) {
    // Three argument forms are accepted: one 64-bit number, one object, or a list of 64-bit
    // numbers with an int.
    const bool vibrateShape = Shaped<std::int64_t>(arguments) || Shaped<JavaObject>(arguments) ||
                              Shaped<std::vector<std::int64_t>, int>(arguments);
    if (method == "vibrate" && vibrateShape) return std::monostate();
    if (method == "cancel" && arguments.empty()) return std::monostate();
    // Read at call time, so a vibrator object obtained earlier answers for the device that is
    // current now.
    if (method == "hasVibrator" && arguments.empty()) return Device::Current().hasVibrator;
  }
  NoSuchMember("NoSuchMethodError", className, method, arguments);
}

}  // namespace platform
