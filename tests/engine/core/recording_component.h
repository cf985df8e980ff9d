#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/log_capture.h"

namespace core_test {

// What the components of a test did, in order, each line stamped with the frame it happened in.
class Journal {
 public:
  struct Entry {
    std::int64_t frame;
    std::string text;
  };

  void Add(std::string text) {
    auto* runtime = engine::Runtime::TryCurrent();
    entries_.push_back({runtime ? runtime->time().frameCount : -1, std::move(text)});
  }

  const std::vector<Entry>& entries() const { return entries_; }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& entry : entries_) texts.push_back(entry.text);
    return texts;
  }
  // Only the lines that contain `fragment`, in order.
  std::vector<std::string> Texts(std::string_view fragment) const {
    std::vector<std::string> texts;
    for (const auto& entry : entries_) {
      if (entry.text.find(fragment) != std::string::npos) texts.push_back(entry.text);
    }
    return texts;
  }
  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const Entry& entry) { return entry.text == text; }));
  }
  // Frame of the first line equal to `text`; -1 when there is none.
  std::int64_t FrameOf(std::string_view text) const {
    for (const auto& entry : entries_) {
      if (entry.text == text) return entry.frame;
    }
    return -1;
  }
  std::vector<std::int64_t> FramesOf(std::string_view text) const {
    std::vector<std::int64_t> frames;
    for (const auto& entry : entries_) {
      if (entry.text == text) frames.push_back(entry.frame);
    }
    return frames;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

// A component that writes "<label>.<Callback>" to a journal for every engine callback, and runs an
// optional hook for it so a test can act at exactly that point. The label defaults to the object's name.
class Recorder : public engine::Component {
 public:
  using Hook = std::function<void(Recorder&)>;

  explicit Recorder(Journal& journal, std::string label = {}) : journal_(&journal), label_(std::move(label)) {}

  // Runs `hook` after recording `callback` ("Awake", "Update", "OnApplicationPause", ...).
  void On(const std::string& callback, Hook hook) { hooks_[callback] = std::move(hook); }

  std::string label() const { return label_.empty() ? name() : label_; }
  Journal& journal() const { return *journal_; }
  void Note(const std::string& what) const { journal_->Add(label() + "." + what); }

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override {
    Record("OnApplicationPause", paused ? "(true)" : "(false)");
  }
  void OnApplicationQuit() override { Record("OnApplicationQuit"); }

 private:
  void Record(const std::string& callback, const std::string& suffix = {}) {
    Note(callback + suffix);
    if (auto it = hooks_.find(callback); it != hooks_.end()) {
      auto hook = it->second;  // the hook may replace itself
      hook(*this);
    }
  }

  Journal* journal_;
  std::string label_;
  std::map<std::string, Hook> hooks_;
};

// A runtime stepping a fixed 1/60 s frame, a journal and a captured log. Members are
// declared so that the runtime goes first: its teardown still records and logs.
class CoreTest : public ::testing::Test {
 protected:
  // The console stays quiet; the capture sees every line regardless.
  CoreTest() { engine::Log::SetEnabled(false); }
  ~CoreTest() override { engine::Log::SetEnabled(true); }

  engine::Ref<engine::GameObject> Make(const std::string& name, const engine::Ref<engine::GameObject>& parent = {}) {
    return engine::GameObject::Create(name, parent ? parent->transformRef() : engine::Ref<engine::Transform>());
  }
  engine::Ref<Recorder> Record(const engine::Ref<engine::GameObject>& object, std::string label = {}) {
    return object->AddComponent<Recorder>(journal, std::move(label));
  }
  // An object with a recorder on it.
  engine::Ref<Recorder> Recorded(const std::string& name, const engine::Ref<engine::GameObject>& parent = {}) {
    return Record(Make(name, parent));
  }
  std::vector<std::string> Errors() const { return log.Texts(engine::LogLevel::Error); }

  testing_support::LogCapture log;
  Journal journal;
  // Fixed steps off unless a test turns them on: most journals are clearer without FixedUpdate.
  engine::Runtime runtime{engine::Runtime::Options{1.0 / 60.0, 0.0}};
};

}  // namespace core_test
