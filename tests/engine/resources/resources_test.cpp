/*
 * Checks how Resources turns a path without extension into text, a sprite atlas or an audio clip,
 * and how it finds the assets folder. The loading tests write files into a temporary folder and
 * make it the root; a missing file gives none in silence, while a manifest that cannot be used
 * gives null and one warning. The root tests set the ARENA_ASSETS variable instead, which provides
 * the default when no root was set by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() { Resources::SetRoot(assets_.path()); }
  // The root is shared by the whole process. An empty path undoes SetRoot, and this runs before
  // the temporary folder member is destroyed, so later tests do not look in a folder that is gone.
  ~ResourcesTest() override { Resources::SetRoot({}); }

  testing_support::TempDir assets_;
  testing_support::LogCapture log_;
};

TEST_F(ResourcesTest, TextKeepsItsBytesExceptALeadingByteOrderMark) {
  struct Case {
    const char* bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"Name,Level\r\nA,1\r\nB,2", "Name,Level\r\nA,1\r\nB,2"},
      {"\xEF\xBB\xBFName\r\nA", "Name\r\nA"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only the mark at the start is dropped
      {"a\xEF\xBB\xBF\n\rb\r\n", "a\xEF\xBB\xBF\n\rb\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // The same file is rewritten for each case, so LoadText must read it afresh every time. Line
    // ends have to come through unchanged, \r\n and \n\r alike.
    assets_.Write("Blueprint_JSON/Table.csv", c.bytes);
    const auto text = Resources::LoadText("Blueprint_JSON/Table");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.expected);
  }
}

TEST_F(ResourcesTest, TextIsFoundAsCsvThenTxtThenJson) {
  // The files are added from the last choice to the first, so each new one must hide those before
  // it.
  assets_.Write("t.json", "json");
  EXPECT_EQ(Resources::LoadText("t"), "json");
  assets_.Write("t.txt", "txt");
  EXPECT_EQ(Resources::LoadText("t"), "txt");
  assets_.Write("t.csv", "csv");
  EXPECT_EQ(Resources::LoadText("t"), "csv");
}

TEST_F(ResourcesTest, AMissingPathGivesNoneOfEveryKind) {
  // A folder whose name fits the pattern must not be taken for a file.
  std::filesystem::create_directories(assets_.path() / "folder.csv");
  assets_.Write("outside.csv", "x");
  EXPECT_FALSE(Resources::LoadText("nothing/here").has_value());
  EXPECT_FALSE(Resources::LoadText("folder").has_value());
  EXPECT_FALSE(Resources::LoadText("outside.csv").has_value());  // the extension is never part of a path
  EXPECT_EQ(Resources::LoadSpriteAtlas("Atlas/None"), nullptr);
  EXPECT_EQ(Resources::LoadAudioClip("Audio/Sound/None"), nullptr);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ResourcesTest, PathsStayUnderTheRoot) {
  assets_.Write("a.txt", "inside");
  EXPECT_EQ(Resources::LoadText("/a"), "inside");
  // With std::filesystem, joining an absolute path to a root throws the root away. The file a.txt
  // does exist at this absolute path, so finding it would mean the lookup had left the root.
  Resources::SetRoot(assets_.path() / "sub");
  EXPECT_FALSE(Resources::LoadText(assets_.path().string() + "/a").has_value());
}

TEST_F(ResourcesTest, SpriteAtlasGivesSpritesByNameWithTheirNativeSize) {
  assets_.Write("Atlas/Icons.atlas.json",
                R"({"sprites":[{"name":"Head_Cat","width":64,"height":32.5},{"name":"1","width":128,"height":128},)"
                R"({"name":"Head_Cat","width":1,"height":1}],"extra":true})");
  const auto atlas = Resources::LoadSpriteAtlas("Atlas/Icons");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->name(), "Icons");
  // The repeated name still counts, but GetSprite gives the first entry: Head_Cat is 64 wide, not
  // 1. Unknown keys such as "extra" are ignored.
  EXPECT_EQ(atlas->spriteCount(), 3);
  const auto head = atlas->GetSprite("Head_Cat");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->name, "Head_Cat");
  EXPECT_EQ(head->atlas, "Icons");
  EXPECT_EQ(head->width, 64.0f);
  EXPECT_EQ(head->height, 32.5f);
  EXPECT_EQ(atlas->GetSprite("Head_Cat"), head);
  EXPECT_EQ(atlas->GetSprite("1")->width, 128.0f);
  // Names are matched with case, and an unknown or empty one gives null.
  EXPECT_EQ(atlas->GetSprite("head_cat"), nullptr);
  EXPECT_EQ(atlas->GetSprite(""), nullptr);
}

TEST_F(ResourcesTest, AnAtlasIsReadAgainOnlyWhenItsManifestChanged) {
  assets_.Write("Atlas/Icons.atlas.json", R"({"sprites":[{"name":"a","width":1,"height":2}]})");
  const auto first = Resources::LoadSpriteAtlas("Atlas/Icons");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Resources::LoadSpriteAtlas("Atlas/Icons"), first);

  // Only one digit differs, so the file keeps its length and a check of the size alone would miss
  // the change.
  assets_.Write("Atlas/Icons.atlas.json", R"({"sprites":[{"name":"a","width":3,"height":2}]})");
  const auto changed = Resources::LoadSpriteAtlas("Atlas/Icons");
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->GetSprite("a")->width, 3.0f);
  // An atlas already handed out keeps its old values; the reload makes a new object and does not
  // alter the one callers hold.
  EXPECT_EQ(first->GetSprite("a")->width, 1.0f);

  log_.Clear();
  assets_.Write("Atlas/Icons.atlas.json", "not json");
  // A broken manifest does not fall back to the atlas loaded before it.
  EXPECT_EQ(Resources::LoadSpriteAtlas("Atlas/Icons"), nullptr);
  EXPECT_EQ(log_.Count("is not a sprite atlas"), 1);
  std::filesystem::remove(assets_.path() / "Atlas/Icons.atlas.json");
  EXPECT_EQ(Resources::LoadSpriteAtlas("Atlas/Icons"), nullptr);
}

TEST_F(ResourcesTest, AManifestOfTheWrongFormGivesNoneAndAWarning) {
  // In order: no JSON, a root that is no object, no sprites, sprites that are no array, an entry
  // that is no object, a missing name, a width given as text, and a negative width. One bad entry
  // rejects the whole atlas.
  const char* const atlases[] = {
      "not json", "[]", "{}", R"({"sprites":{}})", R"({"sprites":[1]})", R"({"sprites":[{"width":1,"height":1}]})",
      R"({"sprites":[{"name":"a","width":"64","height":1}]})", R"({"sprites":[{"name":"a","width":-1,"height":1}]})",
  };
  for (const char* manifest : atlases) {
    log_.Clear();
    assets_.Write("Atlas/Bad.atlas.json", manifest);
    EXPECT_EQ(Resources::LoadSpriteAtlas("Atlas/Bad"), nullptr) << manifest;
    EXPECT_EQ(log_.Count("is not a sprite atlas"), 1) << manifest;
  }
  // An empty file exists, so it counts as a bad manifest with a warning, not as a missing clip.
  for (const char* manifest : {"", "{}", R"({"length":"1"})", R"({"length":-0.5})"}) {
    log_.Clear();
    assets_.Write("Audio/Bad.clip.json", manifest);
    EXPECT_EQ(Resources::LoadAudioClip("Audio/Bad"), nullptr) << manifest;
    EXPECT_EQ(log_.Count("is not an audio clip"), 1) << manifest;
  }
}

TEST_F(ResourcesTest, AudioClipIsNamedAfterItsLastSegment) {
  assets_.Write("Audio/Sound/SfxGo.clip.json", R"({"length":1.25})");
  const auto clip = Resources::LoadAudioClip("Audio/Sound/SfxGo");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "SfxGo");
  EXPECT_EQ(clip->length, 1.25f);
}

TEST(ResourcesRoot, TheEnvironmentGivesTheDefaultAndSetRootOverridesIt) {
  testing_support::ScopedEnv env("ARENA_ASSETS", "/from/env");
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/from/env"));
  Resources::SetRoot("/explicit");
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/explicit"));
  // An empty path means no root set by hand, so the environment decides again.
  Resources::SetRoot({});
  EXPECT_EQ(Resources::Root(), std::filesystem::path("/from/env"));
}

TEST(ResourcesRoot, AMissingEnvironmentFolderIsNotFoundAndNothingElseIsTried) {
  testing_support::ScopedEnv env("ARENA_ASSETS", "/no/such/assets");
  const Resources::RootSearch search = Resources::FindRoot();
  EXPECT_FALSE(search.found.has_value());
  // Once the variable is set it is the only place tried, so a mistyped folder shows up as not
  // found instead of being replaced by other assets.
  EXPECT_EQ(search.looked, (std::vector<std::filesystem::path>{"/no/such/assets"}));
}

TEST(ResourcesRoot, WithoutTheEnvironmentTheAssetsAreFoundFromTheExecutablesFolder) {
  testing_support::ScopedEnv env("ARENA_ASSETS", nullptr);
  const Resources::RootSearch search = Resources::FindRoot();
  ASSERT_TRUE(search.found.has_value());
  // The tests run in the checkout; the executable lies in a build folder that may be anywhere.
  EXPECT_TRUE(std::filesystem::equivalent(*search.found, std::filesystem::current_path() / "assets"));
  // Absolute places name the same folders whatever the working directory is.
  for (const auto& place : search.looked) EXPECT_TRUE(place.is_absolute()) << place;
}

}  // namespace
