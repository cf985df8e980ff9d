#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: its root objects in creation order.
class Scene {
 public:
  static constexpr int kKeptAliveIndex = -1;
  static constexpr int kUntitledIndex = -2;

  Scene(int buildIndex, std::string name, int handle)
      : buildIndex_(buildIndex), name_(std::move(name)), handle_(handle) {}

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Runtime;
  friend class GameObject;
  friend class Transform;
  int buildIndex_;
  std::string name_;
  int handle_;
  bool loaded_ = true;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

// A scene load or unload in progress. progress rises to 0.9 while loading and is 1 when done.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }

 private:
  friend class Runtime;
  bool done_ = false;
  float progress_ = 0.0f;
};

// How long an asynchronous scene load takes; a knob for tests. Instant: next frame.
struct SceneLoadTime {
  enum class Kind { Instant, Frames, Seconds } kind = Kind::Instant;
  double amount = 0.0;

  static SceneLoadTime Instant() { return {}; }
  static SceneLoadTime Frames(int frames) { return {Kind::Frames, static_cast<double>(frames)}; }
  static SceneLoadTime Seconds(double seconds) { return {Kind::Seconds, seconds}; }
};

}  // namespace engine
