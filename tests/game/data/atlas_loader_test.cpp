#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/data/atlas_loader.h"
#include "tests/game/scratch_assets.h"
#include "tests/support/log_capture.h"

namespace {

using Data::AtlasLoader;

std::string Manifest(const std::string& sprite) {
  return R"({"sprites":[{"name":")" + sprite + R"(","width":64,"height":64}]})";
}

TEST(AtlasLoaderTest, AMissingOrBrokenAtlasLeavesOnlyItsOwnPropertyEmpty) {
  game_data_testing::ScratchAssets assets;
  assets.Write("Atlas/AnimalMixIconAtlas.atlas.json", Manifest("dog_head"));
  assets.Write("Atlas/SwordCollectionIconAtlas.atlas.json", R"({"sprites":"none"})");  // not an atlas
  assets.Write("Atlas/TrophyRankAtlas.atlas.json", Manifest("Wood"));
  // No CollectionPanelAndIconAtlas at all.
  testing_support::LogCapture log;  // keeps the warning about the broken manifest out of the output
  AtlasLoader atlases;
  atlases.PrepareAtlas();

  ASSERT_TRUE(atlases.AnimalMixIconAtlas);
  EXPECT_EQ(atlases.AnimalMixIconAtlas->name(), "AnimalMixIconAtlas");
  EXPECT_TRUE(atlases.AnimalMixIconAtlas->GetSprite("dog_head"));
  EXPECT_FALSE(atlases.SwordCollectionIconAtlas);
  EXPECT_FALSE(atlases.CollectionPanelAndIconAtlas);
  ASSERT_TRUE(atlases.TrophyRankAtlas);
  EXPECT_TRUE(atlases.TrophyRankAtlas->GetSprite("Wood"));

  // The lobby prepares the atlases each time it loads: a later load takes what is there then.
  std::filesystem::remove(engine::Resources::Root() / "Atlas/TrophyRankAtlas.atlas.json");
  assets.Write("Atlas/CollectionPanelAndIconAtlas.atlas.json", Manifest("panel_common"));
  atlases.PrepareAtlas();
  EXPECT_FALSE(atlases.TrophyRankAtlas);
  ASSERT_TRUE(atlases.CollectionPanelAndIconAtlas);
  EXPECT_TRUE(atlases.CollectionPanelAndIconAtlas->GetSprite("panel_common"));
}

}  // namespace
