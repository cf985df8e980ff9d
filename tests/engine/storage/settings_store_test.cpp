#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/storage/file_settings_store.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::FileSettingsStore;
using engine::MemorySettingsDisk;
using engine::MemorySettingsStore;
using testing_support::TempDir;

struct SimulatedCrash {};

TEST(SettingsStore, ValuesByKindWithDefaults) {
  MemorySettingsStore store;
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetFloat("missing", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("missing", "none"), "none");
  EXPECT_FALSE(store.HasKey("missing"));

  store.SetInt("count", 3);
  store.SetFloat("volume", 0.8f);
  store.SetString("name", "Player");
  EXPECT_EQ(store.GetInt("count"), 3);
  EXPECT_EQ(store.GetFloat("volume"), 0.8f);
  EXPECT_EQ(store.GetString("name"), "Player");

  // A key holds one kind; read as another it gives the default.
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("count", "x"), "x");
  store.SetString("count", "three");
  EXPECT_EQ(store.GetInt("count", -1), -1);
  EXPECT_EQ(store.GetString("count"), "three");

  store.DeleteKey("count");
  EXPECT_FALSE(store.HasKey("count"));
  EXPECT_TRUE(store.HasKey("name"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_FALSE(store.HasKey("volume"));
}

TEST(MemorySettingsStore, ARestartSeesOnlyWhatWasSaved) {
  auto disk = std::make_shared<MemorySettingsDisk>();
  {
    MemorySettingsStore store(disk);
    store.SetInt("saved", 1);
    store.SetString("deleted", "before");
    store.Save();
    store.SetInt("unsaved", 2);
    store.DeleteKey("deleted");
  }
  MemorySettingsStore restarted(disk);
  EXPECT_EQ(restarted.GetInt("saved"), 1);
  EXPECT_FALSE(restarted.HasKey("unsaved"));
  EXPECT_EQ(restarted.GetString("deleted"), "before");
  EXPECT_EQ(disk->saveCount, 1);
}

class FileSettingsStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return temp_.path() / "arena"; }
  std::filesystem::path File() const { return Folder() / FileSettingsStore::kFileName; }

  TempDir temp_;
};

TEST_F(FileSettingsStoreTest, SavedValuesComeBackAfterARestart) {
  {
    FileSettingsStore store(Folder());
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("OpenGameCount", 3);
    store.SetFloat("volume", 0.3f);
    store.SetString("LD-Profile", "{\"name\":\"Zoë \\\"Z\\\"\"}");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);
  }
  FileSettingsStore restarted(Folder());
  EXPECT_EQ(restarted.GetInt("OpenGameCount"), 3);
  EXPECT_EQ(restarted.GetFloat("volume"), 0.3f);
  EXPECT_EQ(restarted.GetString("LD-Profile"), "{\"name\":\"Zoë \\\"Z\\\"\"}");
  EXPECT_FALSE(restarted.HasKey("unsaved"));
}

TEST_F(FileSettingsStoreTest, FileHoldsOneMemberPerKindWithSortedKeys) {
  FileSettingsStore store(Folder());
  store.SetString("s", "x");
  store.SetInt("b", 2);
  store.SetInt("a", 1);
  store.SetFloat("f", 0.3f);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(TempDir::Read(File()), R"({"floats":{"f":0.3},"ints":{"a":1,"b":2},"strings":{"s":"x"}})");
}

TEST_F(FileSettingsStoreTest, ACrashBetweenWriteAndRenameKeepsThePreviousState) {
  {
    FileSettingsStore store(Folder());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 99);
    store.SetString("new", "value");
    std::filesystem::path temporary;
    store.SetBeforeRenameHook([&](const std::filesystem::path& written) {
      temporary = written;
      throw SimulatedCrash{};
    });
    EXPECT_THROW(store.Save(), SimulatedCrash);
    // The new state was complete on the disk, only not yet in place.
    EXPECT_NE(TempDir::Read(temporary).find("99"), std::string::npos);
  }
  FileSettingsStore restarted(Folder());
  EXPECT_EQ(restarted.GetInt("coins"), 10);
  EXPECT_FALSE(restarted.HasKey("new"));

  restarted.SetInt("coins", 11);
  ASSERT_TRUE(restarted.Save());
  EXPECT_EQ(FileSettingsStore(Folder()).GetInt("coins"), 11);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(File()).concat(".tmp")));
}

TEST_F(FileSettingsStoreTest, ATornTemporaryFileIsNeverRead) {
  {
    FileSettingsStore store(Folder());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 20);
    store.SetBeforeRenameHook([](const std::filesystem::path& written) {
      std::filesystem::resize_file(written, 5);
      throw SimulatedCrash{};
    });
    EXPECT_THROW(store.Save(), SimulatedCrash);
  }
  EXPECT_EQ(FileSettingsStore(Folder()).GetInt("coins"), 10);
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileStartsEmptyWithAWarningAndIsReplacedOnSave) {
  temp_.Write(File().lexically_relative(temp_.path()), "{\"ints\":{\"a\":1");
  testing_support::LogCapture log;
  FileSettingsStore store(Folder());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  store.SetInt("a", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(FileSettingsStore(Folder()).GetInt("a"), 2);
}

TEST_F(FileSettingsStoreTest, ValuesOfTheWrongKindInTheFileAreIgnored) {
  temp_.Write(File().lexically_relative(temp_.path()),
              R"({"ints":{"ok":1,"text":"x","big":4294967296},"floats":{"f":2},"strings":{"n":5},"other":{}})");
  FileSettingsStore store(Folder());
  EXPECT_EQ(store.GetInt("ok"), 1);
  EXPECT_FALSE(store.HasKey("text"));
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_EQ(store.GetFloat("f"), 2.0f);
  EXPECT_FALSE(store.HasKey("n"));
}

TEST_F(FileSettingsStoreTest, ASaveThatCannotWriteReportsAnError) {
  temp_.Write("blocker", "a file where the folder should be");
  FileSettingsStore store(temp_.path() / "blocker" / "arena");
  store.SetInt("a", 1);
  testing_support::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(store.GetInt("a"), 1);
}

// Sets or clears an environment variable for the scope, then restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileSettingsStoreFolder, FollowsTheDataHomeRules) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/arena"},
      {"relative/data", "/home/u", "/home/u/.local/share/arena"},  // relative values are ignored
      {nullptr, "/home/u", "/home/u/.local/share/arena"},
      {"", "/home/u", "/home/u/.local/share/arena"},
      {nullptr, nullptr, "arena"},
  };
  for (const Case& c : cases) {
    ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(FileSettingsStore::DefaultDirectory("arena"), std::filesystem::path(c.expected))
        << (c.dataHome ? c.dataHome : "(unset)");
  }
}

TEST(Settings, CallsWithoutAStoreThrow) {
  ASSERT_FALSE(engine::Settings::IsInstalled());
  EXPECT_THROW(engine::Settings::GetInt("a"), std::logic_error);
  EXPECT_THROW(engine::Settings::Save(), std::logic_error);
}

TEST(Settings, FacadeActsOnTheInstalledStoreAndRestoresThePreviousOne) {
  auto outer = std::make_shared<MemorySettingsStore>();
  engine::ScopedSettingsStore outerScope(outer);
  {
    engine::ScopedSettingsStore inner(std::make_shared<MemorySettingsStore>());
    engine::Settings::SetInt("a", 1);
    EXPECT_EQ(inner.store().GetInt("a"), 1);
  }
  EXPECT_FALSE(engine::Settings::HasKey("a"));
  engine::Settings::SetString("s", "x");
  engine::Settings::SetFloat("f", 1.5f);
  EXPECT_EQ(outer->GetString("s"), "x");
  EXPECT_EQ(engine::Settings::GetFloat("f"), 1.5f);
  engine::Settings::DeleteKey("s");
  EXPECT_FALSE(outer->HasKey("s"));
  engine::Settings::DeleteAll();
  EXPECT_FALSE(outer->HasKey("f"));
}

TEST(Settings, TheRuntimesQuitSavesTheInstalledStoreOnly) {
  engine::Runtime runtime;
  auto replaced = std::make_shared<MemorySettingsStore>();
  auto installed = std::make_shared<MemorySettingsStore>();
  engine::ScopedSettingsStore first(replaced);
  engine::ScopedSettingsStore second(installed);
  engine::Settings::SetInt("coins", 5);
  runtime.Quit();
  EXPECT_EQ(replaced->disk()->saveCount, 0);
  EXPECT_EQ(installed->disk()->saveCount, 1);
  EXPECT_EQ(MemorySettingsStore(installed->disk()).GetInt("coins"), 5);
}

}  // namespace
