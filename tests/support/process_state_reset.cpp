#include <gtest/gtest.h>

#include "game/core/observer.h"
#include "game/core/random_util.h"
#include "game/data/atlas_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/user_local_data.h"

namespace {

// Before every test of the game: a fresh profile, cache, atlases, signal hub and game generators
// (made anew from the engine generator on their next draw), so no test
// starts with what an earlier one left behind, however that one ended.
class ProcessStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    Data::UserLocalData::SetInstance(nullptr);
    Data::CacheInGame::SetInstance(nullptr);
    Data::AtlasLoader::SetInstance(nullptr);
    Utils::Pattern::Observer::SetInstance(nullptr);
    Utils::RandomUtil::Forget();
  }
};

[[maybe_unused]] const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  return true;
}();

}  // namespace
