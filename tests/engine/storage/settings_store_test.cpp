/*
 * Tests the key-value settings stores, in memory and on file, and the static Settings facade that
 * forwards to the installed store. Values change in memory first and reach the disk through Save,
 * so many tests destroy a store and build another on the same disk or folder to play a restart. A
 * file save writes a temporary file, calls the before-rename hook and then renames the file into
 * place; tests use the hook to stop or interleave saves at that point. Loading, setting damaged
 * files aside and clearing old temporary files happen in the constructor.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/runtime.h"
#include "engine/storage/file_settings_store.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::FileSettingsStore;
using engine::MemorySettingsDisk;
using engine::MemorySettingsStore;
using testing_support::ScopedEnv;
using testing_support::TempDir;

// Thrown from the before-rename hook to leave Save halfway. It derives from nothing, so a handler
// for std::exception would not catch it.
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
  // Setting a key as another kind replaces the old value, so one key cannot hold an int and a
  // string at once.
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
  // The disk outlives the stores that share it, so leaving the inner block acts as the end of a
  // process.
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
  // The deletion came after the save, so the old value is back. The count of 1 below also shows
  // that destroying a store does not save it.
  EXPECT_EQ(restarted.GetString("deleted"), "before");
  EXPECT_EQ(disk->saveCount, 1);
}

TEST(MemorySettingsStore, ASaveWithNothingChangedSinceTheLastWritesNothing) {
  auto disk = std::make_shared<MemorySettingsDisk>();
  MemorySettingsStore store(disk);
  EXPECT_TRUE(store.Save());
  // Save reports success when there is nothing to write, so a true result does not mean that a
  // write took place.
  EXPECT_EQ(disk->saveCount, 0);
  store.SetInt("coins", 5);
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(disk->saveCount, 1);
  // A deletion counts as a change, so the next save writes again even though nothing was set.
  store.DeleteKey("coins");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(disk->saveCount, 2);
}

class FileSettingsStoreTest : public ::testing::Test {
 protected:
  // The fixture does not create this folder. A store has to start without it, and its save has to
  // create it.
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
  // Both the kinds and the keys inside them are sorted, whatever the order of the calls: "s" was
  // set first and is written last.
  EXPECT_EQ(TempDir::Read(File()), R"({"floats":{"f":0.3},"ints":{"a":1,"b":2},"strings":{"s":"x"}})");
}

TEST_F(FileSettingsStoreTest, ACrashBetweenWriteAndRenameKeepsThePreviousState) {
  std::filesystem::path temporary;
  {
    FileSettingsStore store(Folder());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 99);
    store.SetString("new", "value");
    // The hook receives the path of the finished temporary file. The path is kept so that the test
    // can look at the file after the throw and check later that it is gone.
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
  EXPECT_FALSE(std::filesystem::exists(temporary));  // the crashed save's, never read, removed at the start
}

TEST_F(FileSettingsStoreTest, AStartRemovesOnlyTheTemporaryFilesNoSaveIsWriting) {
  // Four files, of which one may go. The abandoned one has content and no lock. An empty one may
  // belong to a save that has not locked it yet, a locked one is being written, and the last
  // belongs to another file name.
  const auto abandoned = temp_.Write("arena/settings.json.tmp-a1b2c3", R"({"ints":{"a":1}})");
  const auto justMade = temp_.Write("arena/settings.json.tmp-d4e5f6", "");
  const auto beingWritten = temp_.Write("arena/settings.json.tmp-g7h8i9", R"({"ints":)");
  const auto another = temp_.Write("arena/other.json.tmp-j1k2l3", R"({"ints":{"a":1}})");
  // Another process writing a save holds its temporary file's lock.
  const int writer = ::open(beingWritten.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  // The lock belongs to this open file description. The store opens the file separately, so its
  // own attempt conflicts with this one even within a single process.
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);

  testing_support::LogCapture log;
  // The cleanup runs in the constructor, so the lock has to be held until it returns; closing the
  // descriptor then releases it.
  FileSettingsStore started(Folder());
  ::close(writer);
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(justMade));
  EXPECT_TRUE(std::filesystem::exists(beingWritten));
  EXPECT_TRUE(std::filesystem::exists(another));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(FileSettingsStoreTest, ATornTemporaryFileIsNeverRead) {
  {
    FileSettingsStore store(Folder());
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Save());
    store.SetInt("coins", 20);
    store.SetBeforeRenameHook([](const std::filesystem::path& written) {
      // Cuts the temporary file to five bytes, as a crash before the data reached the disk might.
      // The settings file still holds 10, and that is what the next start must read.
      std::filesystem::resize_file(written, 5);
      throw SimulatedCrash{};
    });
    EXPECT_THROW(store.Save(), SimulatedCrash);
  }
  EXPECT_EQ(FileSettingsStore(Folder()).GetInt("coins"), 10);
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileIsKeptAsideWithOneWarningBeforeTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The binary case passes its length because its first byte is zero, which would otherwise end
  // the string at once. Several other cases contain a readable "a":1, so a store that kept
  // whatever it parsed before the error would fail the HasKey check.
  const Case cases[] = {
      {"truncated", R"({"ints":{"a":1)"},
      {"empty", ""},
      {"binary", std::string("\x00\xff\xfe{\x01", 5)},
      {"not UTF-8", "{\"strings\":{\"a\":\"\xff\"}}"},
      {"trailing garbage", R"({"ints":{"a":1}} x)"},
      {"not an object", R"([{"ints":{"a":1}}])"},
      {"a number beyond the double range", R"({"floats":{"f":1e400},"ints":{"a":1}})"},
      {"nested 100000 deep", "{\"other\":" + std::string(100000, '[') + std::string(100000, ']') + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from no folder keeps the kept-aside name at .unreadable-1 for every case.
    std::filesystem::remove_all(Folder());
    // TempDir::Write is given paths relative to the temporary folder, so the absolute file path is
    // made relative first.
    temp_.Write(File().lexically_relative(temp_.path()), c.bytes);
    testing_support::LogCapture log;
    FileSettingsStore store(Folder());
    EXPECT_FALSE(store.HasKey("a"));
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    const auto aside = std::filesystem::path(File()).concat(".unreadable-1");
    EXPECT_NE(warnings[0].find("kept aside as " + aside.string()), std::string::npos) << warnings[0];
    EXPECT_EQ(TempDir::Read(aside), c.bytes);

    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FileSettingsStore(Folder()).GetInt("a"), 2);
    // Saving creates a new settings file under the usual name and must not touch the bytes kept
    // aside.
    EXPECT_EQ(TempDir::Read(aside), c.bytes);
  }
}

TEST_F(FileSettingsStoreTest, AFileKeptAsideIsNeverReplacedByTheNextOne) {
  temp_.Write(File().lexically_relative(temp_.path()), "first");
  { FileSettingsStore store(Folder()); }
  // The first store has moved its file away, so the usual name is free again. The second damaged
  // file must get the next number, because .unreadable-1 is taken.
  temp_.Write(File().lexically_relative(temp_.path()), "second");
  FileSettingsStore store(Folder());
  EXPECT_EQ(TempDir::Read(std::filesystem::path(File()).concat(".unreadable-1")), "first");
  EXPECT_EQ(TempDir::Read(std::filesystem::path(File()).concat(".unreadable-2")), "second");
}

// Permissions do not hold back the superuser, who can read and rename anything.
bool RunningAsSuperuser() { return ::geteuid() == 0; }

TEST_F(FileSettingsStoreTest, AFileWithoutReadPermissionIsKeptAside) {
  if (RunningAsSuperuser()) GTEST_SKIP() << "permissions do not apply to the superuser";
  temp_.Write(File().lexically_relative(temp_.path()), R"({"ints":{"a":1}})");
  // Reading the file now fails, but a rename needs rights on the folder and not on the file, so it
  // can still be moved aside.
  std::filesystem::permissions(File(), std::filesystem::perms::none);
  testing_support::LogCapture log;
  FileSettingsStore store(Folder());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
  const auto aside = std::filesystem::path(File()).concat(".unreadable-1");
  EXPECT_TRUE(std::filesystem::exists(aside));
  EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverSavedOver) {
  // A folder whose path leaves room for "settings.json" but not for the kept-aside name: renaming
  // fails for every user, the superuser too.
  std::filesystem::path folder = temp_.path();
  // PATH_MAX counts the terminating zero. With 4096 that leaves 4095 characters, and minus the 14
  // of "/settings.json" the folder gets 4081. The kept-aside suffix would add 13 more and go over
  // the limit.
  const std::size_t longest = PATH_MAX - 1 - std::string("/settings.json").size();
  while (folder.string().size() < longest) {
    // A single name is usually limited to 255 bytes, so the path grows in steps of at most 200.
    // The 1 taken off is for the separator that /= adds.
    folder /= std::string(std::min<std::size_t>(200, longest - folder.string().size() - 1), 'd');
  }
  ASSERT_EQ(folder.string().size(), longest);
  std::filesystem::create_directories(folder);
  const auto file = folder / FileSettingsStore::kFileName;
  std::ofstream(file) << "damaged";

  testing_support::LogCapture log;
  FileSettingsStore store(folder);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  store.SetInt("a", 1);
  // The damaged file is still in place, and a save would destroy its only copy. The store
  // therefore refuses to write, though it goes on accepting values in memory.
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.lastSaveFailed());
  EXPECT_EQ(TempDir::Read(file), "damaged");
}

TEST_F(FileSettingsStoreTest, SomethingOtherThanARegularFileInItsPlaceIsRefusedWithoutBlocking) {
  // Opening a FIFO for reading normally waits for a writer. There is none here, so a store that
  // opened it that way would hang the test.
  const auto makeFifo = [this] { ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0); };
  const auto makeFolder = [this] { std::filesystem::create_directories(File()); };
  for (const auto& make : {std::function<void()>(makeFifo), std::function<void()>(makeFolder)}) {
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
    make();
    // A try block is used so that the message can be checked as well as the type. The entry must
    // also still exist afterwards, neither moved aside nor removed.
    try {
      FileSettingsStore store(Folder());
      ADD_FAILURE() << "expected a SettingsFileError";
    } catch (const engine::SettingsFileError& error) {
      EXPECT_NE(std::string(error.what()).find("is not a regular file"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::exists(File()));
  }
}

TEST_F(FileSettingsStoreTest, ValuesOfTheWrongKindInTheFileAreLeftOutWithOneWarning) {
  // Numbers are judged by value and not by spelling: 3.0 is a valid int and 2 a valid float.
  // 4294967296 is beyond int, 1e39 beyond float, and 1e-50 would become zero, while 1e-45 still
  // rounds to the smallest subnormal and stays. The unknown member "other" is not reported.
  temp_.Write(File().lexically_relative(temp_.path()),
              R"({"ints":{"ok":1,"text":"x","big":4294967296,"whole":3.0},)"
              R"("floats":{"f":2,"huge":1e39,"tiny":1e-50,"max":3.4028235e+38,"least":1e-45},)"
              R"("strings":{"n":5,"s":"x"},"other":{}})");
  testing_support::LogCapture log;
  FileSettingsStore store(Folder());
  EXPECT_EQ(store.GetInt("ok"), 1);
  EXPECT_EQ(store.GetInt("whole"), 3);
  EXPECT_EQ(store.GetFloat("f"), 2.0f);
  EXPECT_EQ(store.GetFloat("max"), 3.4028235e38f);
  EXPECT_EQ(store.GetFloat("least"), 1e-45f);
  EXPECT_EQ(store.GetString("s"), "x");
  for (const char* refused : {"text", "big", "huge", "tiny", "n"}) EXPECT_FALSE(store.HasKey(refused)) << refused;
  const auto warnings = log.Texts(engine::LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  // Names are grouped by kind and sorted inside it, so big comes before text although the file has
  // them the other way round.
  EXPECT_NE(warnings[0].find("ints.big, ints.text, floats.huge, floats.tiny, strings.n"), std::string::npos)
      << warnings[0];
}

TEST_F(FileSettingsStoreTest, EdgeFloatsSurviveASaveUnchanged) {
  {
    FileSettingsStore store(Folder());
    // The largest finite float and the smallest positive one. Their written text must not fall
    // outside the range that loading accepts, or a saved value would be dropped at the next start.
    store.SetFloat("max", 3.4028235e38f);
    store.SetFloat("least", 1e-45f);
    ASSERT_TRUE(store.Save());
  }
  FileSettingsStore restarted(Folder());
  EXPECT_EQ(restarted.GetFloat("max"), 3.4028235e38f);
  EXPECT_EQ(restarted.GetFloat("least"), 1e-45f);
}

TEST_F(FileSettingsStoreTest, TwoStoresOnOneFolderNeverShareATemporaryFile) {
  FileSettingsStore first(Folder());
  FileSettingsStore second(Folder());
  first.SetInt("who", 1);
  second.SetInt("who", 2);
  std::filesystem::path firstTemporary;
  std::filesystem::path secondTemporary;
  second.SetBeforeRenameHook([&](const std::filesystem::path& written) { secondTemporary = written; });
  // The second process saves whole while the first is between writing and renaming.
  first.SetBeforeRenameHook([&](const std::filesystem::path& written) {
    firstTemporary = written;
    // second puts 2 in place here, and then first resumes and renames its own file over it. The
    // last rename wins, so the folder ends with 1.
    EXPECT_TRUE(second.Save());
    // A third one starting meanwhile leaves the temporary file being written alone.
    const FileSettingsStore third(Folder());
    EXPECT_TRUE(std::filesystem::exists(written));
  });
  EXPECT_TRUE(first.Save());
  EXPECT_NE(firstTemporary, secondTemporary);
  EXPECT_EQ(FileSettingsStore(Folder()).GetInt("who"), 1);
  // Exactly one entry is left, the settings file, so neither save leaves a temporary or lock file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), std::filesystem::directory_iterator()), 1);
}

TEST_F(FileSettingsStoreTest, ASaveThatCannotWriteReportsAnError) {
  // A regular file in the middle of the path makes creating the folder fail for every user, the
  // superuser included.
  temp_.Write("blocker", "a file where the folder should be");
  FileSettingsStore store(temp_.path() / "blocker" / "arena");
  store.SetInt("a", 1);
  // Capturing starts after construction, so the counts below cover the two saves alone.
  testing_support::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.lastSaveFailed());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_EQ(store.GetInt("a"), 1);
  // What could not be written is still unsaved: the next save tries again.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 2u);
}

TEST(FileSettingsStoreFolder, FollowsTheDataHomeRules) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An empty XDG_DATA_HOME is treated like an unset one, shown here as null. Without HOME as well,
  // the result is the bare relative name.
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
  // Stops the test if a store is still installed, because the calls below would then succeed
  // instead of throwing.
  ASSERT_FALSE(engine::Settings::IsInstalled());
  EXPECT_THROW(engine::Settings::GetInt("a"), std::logic_error);
  EXPECT_THROW(engine::Settings::Save(), std::logic_error);
}

TEST(Settings, FacadeActsOnTheInstalledStoreAndRestoresThePreviousOne) {
  auto outer = std::make_shared<MemorySettingsStore>();
  engine::ScopedSettingsStore outerScope(outer);
  {
    // The inner scope hides the outer store until it is destroyed, which puts the outer one back.
    // The "a" set here therefore cannot be found through the facade afterwards.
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
  // Save is not called in this test, so the one write counted on the installed disk comes from
  // Quit.
  runtime.Quit();
  EXPECT_EQ(replaced->disk()->saveCount, 0);
  EXPECT_EQ(installed->disk()->saveCount, 1);
  EXPECT_EQ(MemorySettingsStore(installed->disk()).GetInt("coins"), 5);
}

}  // namespace
