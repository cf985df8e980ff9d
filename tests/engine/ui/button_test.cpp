/*
 * Exercises the click event of a button: who listens, in what order they run, and what a copy of
 * the button inherits. Recorder components and lambdas append to one shared log, so a test reads
 * call order and receiver straight from it. Persistent listeners name a target and a method and
 * run before the runtime ones added with AddListener. The button is clicked directly through its
 * own methods, so no hit testing is involved.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/log_capture.h"

using ui_test::Element;

namespace {

// Records the listeners that reached it, in a log shared by the test.
class Recorder : public engine::Component {
 public:
  // Only ByName is registered, so it can be bound by its string name; Member is bound through a
  // member pointer. The two cover both ways to add a persistent listener.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {
    RegisterMethod("ByName", &Recorder::ByName);
  }
  // The instance id in the entry tells an original from its copy.
  void ByName() { log_->push_back("name@" + std::to_string(InstanceId())); }
  void Member() { log_->push_back("member@" + std::to_string(InstanceId())); }

 private:
  // Not owned. A copied Recorder keeps the same pointer, so original and copy write to one log,
  // which must outlive their calls.
  std::vector<std::string>* log_;
};

class ButtonTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::Ref<engine::Canvas> canvas = engine::Canvas::Create("Canvas");
  std::vector<std::string> log;

  // Makes a 200 by 80 button centred in the parent; the parent decides which tree the button is
  // copied or hidden with.
  engine::Ref<engine::Button> MakeButton(const engine::Ref<engine::Transform>& parent, const char* name = "Button") {
    return Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 80.0f}).owner().AddComponent<engine::Button>();
  }
  // Builds the entry a recorder is expected to write, in the same "kind@id" form that ByName and
  // Member use.
  static std::string At(const char* kind, const engine::Ref<Recorder>& recorder) {
    return std::string(kind) + "@" + std::to_string(recorder->InstanceId());
  }
};

TEST_F(ButtonTest, CopiesTakeTemplateListenersPointedAtTheCopyButNotRuntimeOnes) {
  auto card = Element(canvas->owner().transformRef(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 400.0f}).gameObject();
  auto inside = card->AddComponent<Recorder>(&log);
  auto outside = engine::GameObject::Create("Screen")->AddComponent<Recorder>(&log);
  auto button = MakeButton(card->transformRef());
  button->onClick().AddPersistentListener(inside, "ByName");
  button->onClick().AddPersistentListener(inside, &Recorder::Member);
  button->onClick().AddPersistentListener(outside, &Recorder::Member);
  button->onClick().AddListener([&] { log.push_back("runtime"); });

  // Copies the whole card, so the button and the inside recorder are duplicated together while the
  // outside recorder is not.
  auto copyCard = engine::Instantiate(card, canvas->owner().transformRef());
  auto copyInside = copyCard->GetComponent<Recorder>();
  auto copyButton = copyCard->GetComponentInChildren<engine::Button>();
  EXPECT_EQ(copyButton->onClick().persistentListenerCount(), 3);
  // The lambda added with AddListener stays with the original, so the copy has the three
  // persistent listeners and nothing else.
  EXPECT_EQ(copyButton->onClick().listenerCount(), 0);
  EXPECT_TRUE(copyButton->onClick().persistentTarget(0) == copyInside);
  EXPECT_EQ(copyButton->onClick().persistentMethodName(0), "ByName");

  ASSERT_TRUE(copyButton->Click());
  // Targets inside the copied tree are the copies; a target outside it stays the same.
  EXPECT_EQ(log, (std::vector<std::string>{At("name", copyInside), At("member", copyInside), At("member", outside)}));

  log.clear();
  // The original is clicked after the copy was made, to show that copying did not redirect its own
  // targets.
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{At("name", inside), At("member", inside), At("member", outside), "runtime"}));
}

TEST_F(ButtonTest, ListenersRunInOrderAllOfThemEvenWhenOneHidesTheButton) {
  auto recorder = engine::GameObject::Create("Screen")->AddComponent<Recorder>(&log);
  auto button = MakeButton(canvas->owner().transformRef());
  button->onClick().AddListener([&] {
    log.push_back("hide");
    // Deactivates the button while its click is still being delivered; "after" must run all the
    // same.
    button->owner().SetActive(false);
  });
  button->onClick().AddListener([&] { log.push_back("after"); });
  button->onClick().AddPersistentListener(recorder, &Recorder::Member);  // bound later, runs first

  // True because the button was active when the click began, although it is hidden by the time the
  // call returns.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(log, (std::vector<std::string>{At("member", recorder), "hide", "after"}));
  EXPECT_FALSE(button->Click());  // now hidden
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(ButtonTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture capture;
  auto button = MakeButton(canvas->owner().transformRef());
  button->onClick().AddListener([] { throw std::runtime_error("boom"); });
  button->onClick().AddListener([&] { log.push_back("second"); });
  button->Click();
  // The exception neither leaves Click nor stops the listener behind it.
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  EXPECT_EQ(capture.Count("event listener threw: boom"), 1);
}

TEST_F(ButtonTest, ClicksNeedAnInteractableEnabledActiveButton) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*disable)(engine::Button&);
  };
  const Case cases[] = {
      {"not interactable", [](engine::Button& b) { b.set_interactable(false); }},
      {"component disabled", [](engine::Button& b) { b.set_enabled(false); }},
      {"object hidden", [](engine::Button& b) { b.owner().SetActive(false); }},
      {"parent hidden", [](engine::Button& b) { b.transform().parent()->owner().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets its own panel and button, so what one case switches off cannot decide the
    // result of another. "parent hidden" needs the panel, as it must hide something other than the
    // button.
    auto panel = Element(canvas->owner().transformRef(), "Panel", {0, 0}, {1, 1}, {0, 0}).gameObject();
    auto button = MakeButton(panel->transformRef());
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    c.disable(*button);
    EXPECT_FALSE(button->Click());
    // The pointer handler is a second way in and must refuse just as Click does.
    button->OnPointerClick({0, {540.0f, 960.0f}});
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ButtonTest, RemovingListeners) {
  auto recorder = engine::GameObject::Create("Screen")->AddComponent<Recorder>(&log);
  auto button = MakeButton(canvas->owner().transformRef());
  auto& onClick = button->onClick();
  onClick.AddPersistentListener(recorder, "ByName");
  engine::ListenerId first = onClick.AddListener([&] { log.push_back("first"); });
  onClick.AddListener([&] { log.push_back("second"); });

  EXPECT_TRUE(onClick.RemoveListener(first));
  // The id was used up by the first removal, so a repeated removal reports false and changes
  // nothing.
  EXPECT_FALSE(onClick.RemoveListener(first));
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{At("name", recorder), "second"}));

  log.clear();
  onClick.RemoveAllListeners();  // the template-bound one stays
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{At("name", recorder)}));
}

TEST_F(ButtonTest, ChangesDuringAClickTakeEffectFromTheNextClick) {
  auto button = MakeButton(canvas->owner().transformRef());
  auto& onClick = button->onClick();
  // Declared before the first listener because that lambda captures it by reference; it gets its
  // value below, before the click reads it.
  engine::ListenerId later;
  engine::ListenerId first = onClick.AddListener([&] {
    log.push_back("first");
    onClick.RemoveListener(later);
    onClick.AddListener([&] { log.push_back("added"); });
  });
  later = onClick.AddListener([&] { log.push_back("removed"); });

  button->Click();
  // The listener removed during the click still runs and the one added during it does not.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "removed"}));
  log.clear();
  // Removed so that the second click adds nothing more; only the listener added in the first click
  // is left.
  onClick.RemoveListener(first);
  button->Click();
  EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST_F(ButtonTest, PersistentListenersOnMissingTargetsOrMethods) {
  testing_support::LogCapture capture;
  auto gone = engine::GameObject::Create("Gone")->AddComponent<Recorder>(&log);
  auto kept = engine::GameObject::Create("Kept")->AddComponent<Recorder>(&log);
  auto button = MakeButton(canvas->owner().transformRef());
  button->onClick().AddPersistentListener(gone, &Recorder::Member);
  button->onClick().AddPersistentListener(kept, "NoSuchMethod");
  button->onClick().AddPersistentListener(kept, &Recorder::Member);
  // Destroys the target after binding, so the listener stays in the list with nothing to call.
  engine::DestroyImmediate(gone->gameObject());

  button->Click();
  // The dead target and the unknown name come first, and the valid listener behind them is still
  // reached.
  EXPECT_EQ(log, (std::vector<std::string>{At("member", kept)}));
  EXPECT_EQ(capture.Count("'Kept' has no method 'NoSuchMethod'"), 1);
}

}  // namespace
