/*
 * Exercises three ways of holding one shared instance: MonoSingleton and Singleton for components,
 * and ProjectSingleton for a plain value. The component tests build objects directly or through
 * registered scenes, advance frames with `Step`, and then read `Instance()` to see which object
 * the static field leads to. Creation fills the field, destruction clears it, and for Singleton a
 * read of an empty field searches the scene. Objects are destroyed at the end of a frame, so a
 * `Step` has to come between an action and the check of its result. Log captures are opened just
 * before the step under test so that earlier messages don't count.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/mono_singleton.h"
#include "game/core/project_singleton.h"
#include "game/core/singleton.h"
#include "tests/support/log_capture.h"

namespace {

using engine::GameObject;
using engine::Runtime;

class Registry : public Utils::Pattern::MonoSingleton<Registry> {
 public:
  static constexpr const char* kFullTypeName = "Manager.Registry";
  int initCalls = 0;

 protected:
  // Counts the calls so a test can tell the accepted instance, with one call, from a rejected
  // duplicate, with none.
  void Init() override { ++initCalls; }
};

class Service : public Singleton<Service> {
 public:
  static constexpr const char* kFullTypeName = "Service";
};

// A base singleton found through a derived component.
class AdsBase : public Singleton<AdsBase> {
 public:
  static constexpr const char* kFullTypeName = "AdsBase";
};
// Has no type name or singleton of its own; it is reached through AdsBase::Instance(), which must
// accept a derived component.
class AdsImpl : public AdsBase {};

struct Counter {
  int value = 0;
};

TEST(MonoSingletonTest, FirstCreatedWinsAndDuplicateObjectIsDestroyedWithoutInit) {
  Runtime runtime;
  auto first = GameObject::Create("first")->AddComponent<Registry>();
  auto secondObject = GameObject::Create("second");
  // The duplicate is turned away during AddComponent, but its whole object lives on until the
  // frame ends, which is why `second` can still be read below.
  auto second = secondObject->AddComponent<Registry>();

  EXPECT_EQ(Registry::Instance().get(), first.get());
  EXPECT_EQ(first->initCalls, 1);
  EXPECT_EQ(second->initCalls, 0);
  EXPECT_TRUE(secondObject);  // destroyed at the end of the frame
  runtime.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_TRUE(first);
}

TEST(MonoSingletonTest, DestroyedBySceneLoadLogsNullThenNextSceneComponentTakesOver) {
  Runtime runtime;
  runtime.RegisterScene(0, "a", [](engine::Scene&) { GameObject::Create("a")->AddComponent<Registry>(); });
  runtime.RegisterScene(1, "b", [](engine::Scene&) {});
  runtime.RegisterScene(2, "c", [](engine::Scene&) { GameObject::Create("c")->AddComponent<Registry>(); });
  runtime.LoadScene(0);
  runtime.Step();
  ASSERT_TRUE(Registry::Instance());

  // Scene 1 holds no Registry, so loading it destroys the instance and puts none in its place.
  runtime.LoadScene(1);
  runtime.Step();
  testing_support::LogCapture log;
  EXPECT_FALSE(Registry::Instance());
  // Comparing the full list also proves that one read logs one line, at Info level.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{"Manager.Registry is NULL."});

  log.Clear();
  runtime.LoadScene(2);
  runtime.Step();
  EXPECT_TRUE(Registry::Instance());
  // The count is 1 because this is a new component with its own counter, not the first one
  // revived.
  EXPECT_EQ(Registry::Instance()->initCalls, 1);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SingletonTest, KeptAliveInstanceSurvivesLoadsAndLaterCopyDestroysItself) {
  Runtime runtime;
  runtime.RegisterScene(0, "boot", [](engine::Scene&) {
    auto object = GameObject::Create("service");
    // The flag is set after AddComponent returns. That is early enough inside a scene builder,
    // where the creation step waits until the scene has been built.
    object->AddComponent<Service>()->dontDestroyOnLoad = true;
  });
  runtime.RegisterScene(1, "lobby", [](engine::Scene&) {
    auto object = GameObject::Create("service copy");
    object->AddComponent<Service>()->dontDestroyOnLoad = true;
  });
  runtime.LoadScene(0);
  runtime.Step();
  auto original = Service::Instance();
  ASSERT_TRUE(original);

  testing_support::LogCapture log;
  runtime.LoadScene(1);
  runtime.Step();
  // The copy asks to be kept alive as well, yet it is the one that goes: an instance that is
  // already registered wins over a later one.
  EXPECT_EQ(log.Count("[SINGLETON] There is more than one instance of class Service in the scene!"), 1);
  EXPECT_TRUE(original);
  // The copy's destruction cleared the field; the next read finds the original by search.
  EXPECT_EQ(Service::Instance().get(), original.get());
  // The search succeeded, so the read must not have logged the warning for a missing instance.
  EXPECT_EQ(log.Count("could not be found"), 0);
}

TEST(SingletonTest, ReadBeforeCreationFindsByAnyDerivedTypeAndIsNotKeptAlive) {
  Runtime runtime;
  runtime.RegisterScene(0, "boot", [](engine::Scene&) {
    auto object = GameObject::Create("ads");
    auto ads = object->AddComponent<AdsImpl>();
    // Compare with the kept-alive test above: the flag is just as true here, but the early read
    // below comes before the creation step, and the object is then lost with its scene.
    ads->dontDestroyOnLoad = true;
    // Read while the scene is still being built: the creation step has not run yet.
    EXPECT_EQ(AdsBase::Instance().get(), static_cast<AdsBase*>(ads.get()));
  });
  runtime.RegisterScene(1, "next", [](engine::Scene&) {});
  runtime.LoadScene(0);
  runtime.Step();
  // Held across the load so that the test looks at this very object instead of triggering a new
  // search.
  auto found = AdsBase::Instance();
  ASSERT_TRUE(found);
  runtime.LoadScene(1);
  runtime.Step();
  EXPECT_FALSE(found);
}

TEST(SingletonTest, WithoutTheFlagTheInstanceGoesWithItsScene) {
  Runtime runtime;
  runtime.RegisterScene(0, "lobby", [](engine::Scene&) { GameObject::Create("service")->AddComponent<Service>(); });
  runtime.RegisterScene(1, "fight", [](engine::Scene&) {});
  runtime.LoadScene(0);
  runtime.Step();
  auto first = Service::Instance();
  ASSERT_TRUE(first);
  runtime.LoadScene(1);
  runtime.Step();
  EXPECT_FALSE(first);
  testing_support::LogCapture log;
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(log.Count("[SINGLETON] The class Service could not be found in the scene!"), 1);
}

// A destroyed duplicate clears the field too: the next read searches again, and does not find
// an instance whose object is inactive at that moment.
TEST(SingletonTest, ADestroyedDuplicateClearsTheFieldSoTheNextReadSearches) {
  Runtime runtime;
  auto originalObject = GameObject::Create("service");
  auto original = originalObject->AddComponent<Service>();
  ASSERT_EQ(Service::Instance().get(), original.get());
  // Deactivating does not clear the field; it hides the object from the search that a cleared
  // field leads to.
  originalObject->SetActive(false);
  // The copy's destruction in the following Step empties the field, although the original still
  // exists.
  GameObject::Create("copy")->AddComponent<Service>();
  runtime.Step();

  testing_support::LogCapture log;
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(log.Count("[SINGLETON] The class Service could not be found in the scene!"), 1);
  // Activation is enough for the search to find the original again; no new component is created.
  originalObject->SetActive(true);
  EXPECT_EQ(Service::Instance().get(), original.get());
}

TEST(SingletonTest, MissingInstanceWarnsOnEveryRead) {
  Runtime runtime;
  testing_support::LogCapture log;
  EXPECT_FALSE(Service::Instance());
  // A failed search is not remembered, so the second read searches and warns again, giving a count
  // of 2.
  EXPECT_FALSE(Service::Instance());
  EXPECT_EQ(log.Count("[SINGLETON] The class Service could not be found in the scene!"), 2);
}

TEST(ProjectSingletonTest, WritingKeepsTheSameObjectAndNothingMeansFreshDefault) {
  using Holder = Utils::Pattern::ProjectSingleton<Counter>;
  // Code may hold this reference for a long time, so SetInstance has to write into the existing
  // object. Replacing the object would leave `cached` dangling.
  Counter& cached = Holder::Instance();
  Holder::SetInstance(Counter{7});
  EXPECT_EQ(cached.value, 7);
  // Null resets the value to a default-constructed Counter, here 7 back to 0, and the address
  // stays the same.
  Holder::SetInstance(nullptr);
  EXPECT_EQ(cached.value, 0);
  EXPECT_EQ(&cached, &Holder::Instance());
}

}  // namespace
