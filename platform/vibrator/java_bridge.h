#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A failure reported by the Java side of the bridge: a class, field or method it does not have.
class JavaException : public std::runtime_error {
 public:
  explicit JavaException(const std::string& what) : std::runtime_error(what) {}
};

// A reference to an object on the Java side; empty until the bridge hands one out. Calls on an
// empty reference throw engine::NullReferenceError.
class JavaObject {
 public:
  JavaObject() = default;

  explicit operator bool() const { return node_ != nullptr; }
  // How the call log names the object ("Vibrator", "VibrationEffect.OneShot(50, -1)").
  const std::string& label() const;

  template <class R = void, class... Args>
  R Call(const std::string& method, Args&&... args) const;

 private:
  friend class JavaBridge;
  struct Node {
    std::string className;
    std::string label;
  };
  explicit JavaObject(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  std::shared_ptr<const Node> node_;
};

using JavaArgument = std::variant<int, std::int64_t, std::string, std::vector<std::int64_t>, JavaObject>;
using JavaValue = std::variant<std::monostate, bool, std::string, JavaObject>;

// A Java class by its full name; throws JavaException when the device has no such class.
class JavaClass {
 public:
  JavaClass() = default;
  explicit JavaClass(std::string className);

  explicit operator bool() const { return !className_.empty(); }
  const std::string& className() const { return className_; }

  template <class R>
  R GetStatic(const std::string& field) const;
  template <class R = void, class... Args>
  R CallStatic(const std::string& method, Args&&... args) const;

 private:
  std::string className_;
};

// The native bridge to the phone's Java classes. No phone is attached to this build: a stand-in
// answers, by the current device (device.h), the few classes and members the game uses, and
// every call is written to a log that tests read.
class JavaBridge {
 public:
  // The engine's activity class on Android; its static "currentActivity" is the running app.
  static constexpr const char* kPlayerActivityClass = "engine.player.PlayerActivity";

  // Calls in order, as "Vibrator.vibrate(50)".
  static const std::vector<std::string>& Calls();
  static void ClearCalls();

  // Used by JavaObject and JavaClass.
  static void FindClass(const std::string& className);
  static JavaValue GetStatic(const std::string& className, const std::string& field);
  static JavaValue CallStatic(const std::string& className, const std::string& method,
                              const std::vector<JavaArgument>& arguments);
  static JavaValue Call(const JavaObject& target, const std::string& method, const std::vector<JavaArgument>& arguments);

  template <class R>
  static R As(JavaValue value, const std::string& what);

 private:
  static JavaObject MakeObject(std::string className, std::string label);
};

// ---------------------------------------------------------------------------------------------

template <class R>
R JavaBridge::As(JavaValue value, const std::string& what) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    if (auto* result = std::get_if<R>(&value)) return std::move(*result);
    throw JavaException("unexpected result type of " + what);
  }
}

template <class R, class... Args>
R JavaObject::Call(const std::string& method, Args&&... args) const {
  return JavaBridge::As<R>(JavaBridge::Call(*this, method, {JavaArgument(std::forward<Args>(args))...}),
                           label() + "." + method);
}

template <class R>
R JavaClass::GetStatic(const std::string& field) const {
  return JavaBridge::As<R>(JavaBridge::GetStatic(className_, field), className_ + "." + field);
}

template <class R, class... Args>
R JavaClass::CallStatic(const std::string& method, Args&&... args) const {
  return JavaBridge::As<R>(JavaBridge::CallStatic(className_, method, {JavaArgument(std::forward<Args>(args))...}),
                           className_ + "." + method);
}

}  // namespace platform
