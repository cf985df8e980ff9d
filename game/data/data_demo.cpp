/*
 * Registers a scene that is built in code, and reports on what its objects load. BuildDataDemo
 * creates the loaders, the managers and, last, the DataDemoReport component, whose Start launches
 * the Report coroutine. That coroutine lets a fixed number of frames pass, then reads the shared
 * CacheInGame, UserLocalData, AtlasLoader and AudioManager instances and logs a line for each. Its
 * last step changes the live profile in memory, and writing that to the store is left to
 * LocalDataLoader.
 */
#include "game/data/data_demo.h"

#include <string>

#include "engine/core/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/vibration_manager.h"
#include "game/data/amounts.h"
#include "game/data/atlas_loader.h"
#include "game/data/blueprint_loader.h"
#include "game/data/cache_in_game.h"
#include "game/data/local_data_loader.h"
#include "game/data/user_local_data.h"

namespace Data {

namespace {

// The tables take seven frames and the sound effects fifteen; the report waits for both.
constexpr int kFramesUntilLoaded = 16;

void Say(const std::string& text) { engine::Log::Info("[data demo] " + text); }

std::string Count(std::size_t count, const char* what) { return std::to_string(count) + " " + what; }

// An atlas that is not there counts as 0 sprites, so the report still prints its line instead of
// dereferencing null.
int SpriteCount(const std::shared_ptr<const engine::SpriteAtlas>& atlas) { return atlas ? atlas->spriteCount() : 0; }

class DataDemoReport : public engine::Component {
 protected:
  void Start() override { StartCoroutine(Report()); }

 private:
  engine::Routine Report() {
    // Each pass gives up one frame, so the code below first runs after sixteen of them. This is a
    // plain count and not a test that loading has finished: if a loader comes to need more frames,
    // kFramesUntilLoaded has to grow with it.
    for (int frame = 0; frame < kFramesUntilLoaded; ++frame) co_await engine::NextFrame();
    CacheInGame& cache = CacheInGame::Instance();
    UserLocalData& profile = UserLocalData::Instance();
    Say("tables: " + Count(cache.AnimalMixArr.data.size(), "body parts, ") +
        Count(cache.CharacterSizeByLevelUpArr.data.size(), "fight levels, ") +
        Count(cache.CharacterStatusByUpgradeArr.data.size(), "upgrade levels, ") +
        Count(cache.SwordCollectionArr.data.size(), "swords, ") + Count(cache.FakeNameArr.data.size(), "names, ") +
        Count(cache.InGameRankRewardArray.data.size(), "rank rewards, ") +
        Count(cache.PlayerRankingArray.data.size(), "trophy-road steps"));

    // Looked up before the reward below is added, so the multiplier belongs to the rank held
    // before the payment. The result may be null; the multiplier is then 1 and the rank prints as
    // "none".
    const CacheInGame::PlayerRankingClass* step = cache.GetPlayerRankingClassByTrophyPoint();
    const float multiplier = step ? step->MultiplierInGameReward : 1.0f;
    Say("profile: " + profile.PlayerName + ", " + std::to_string(profile.CoinArchived) + " coins, " +
        std::to_string(profile.DiamondArchived) + " diamonds, " + std::to_string(profile.TrophyPoint) +
        " trophy points (rank " + (step ? step->Rank : std::string("none")) + "), " +
        Count(profile.CurrentBodyParts.size(), "parts worn"));

    AtlasLoader& atlases = AtlasLoader::Instance();
    Say("atlases: " + std::to_string(SpriteCount(atlases.AnimalMixIconAtlas)) + " body-part icons, " +
        std::to_string(SpriteCount(atlases.SwordCollectionIconAtlas)) + " sword icons, " +
        std::to_string(SpriteCount(atlases.CollectionPanelAndIconAtlas)) + " panels and slot icons, " +
        std::to_string(SpriteCount(atlases.TrophyRankAtlas)) + " rank badges");

    // Dereferenced without a check, so the report depends on the AudioManager that BuildDataDemo
    // puts on ScreenRoot. Only its musicBG is tested for null.
    auto audio = Manager::AudioManager::Instance();
    audio->PlaySFXByName("SfxWin");
    Say("played \"SfxWin\" by name, music \"" + audio->currentMusicBackGroundName + "\" " +
        (audio->musicBG && audio->musicBG->isPlaying() ? "playing" : "not playing") + ", " +
        Count(audio->sfxDictionary.size(), "sound effects loaded"));

    // front() on an empty vector is undefined, so with no reward rows nothing is paid and the
    // profile stays as it was.
    if (!cache.InGameRankRewardArray.data.empty()) {
      const auto& first = cache.InGameRankRewardArray.data.front();
      // Only the coins take the rank multiplier; trophy points and diamonds are paid as the row
      // gives them.
      const int coins = ScaleAmount(first.Coin, multiplier);
      profile.TrophyPoint = AddAmount(profile.TrophyPoint, first.TrophyPoint);
      profile.CoinArchived = AddAmount(profile.CoinArchived, coins);
      profile.DiamondArchived = AddAmount(profile.DiamondArchived, first.Diamond);
      Say("a first place pays " + std::to_string(first.TrophyPoint) + " trophy points, " + std::to_string(coins) +
          " coins and " + std::to_string(first.Diamond) + " diamonds; the profile is saved when the app quits");
    }
  }
};

// The report is added last, after all it reads has been set up. The scene argument goes unused
// because the objects are made through GameObject::Create.
void BuildDataDemo(engine::Scene&) {
  auto boot = engine::GameObject::Create("Boot");
  boot->AddComponent<LocalDataLoader>();
  boot->AddComponent<Blueprint::BlueprintLoader>();
  auto screenRoot = engine::GameObject::Create("ScreenRoot");
  screenRoot->AddComponent<Manager::AudioManager>();
  screenRoot->AddComponent<Manager::VibrationManager>();
  AtlasLoader::Instance().PrepareAtlas();
  engine::GameObject::Create("DataDemo")->AddComponent<DataDemoReport>();
}

}  // namespace

void RegisterDataDemoScene(engine::Runtime& runtime, int index) { runtime.RegisterScene(index, "DataDemo", BuildDataDemo); }

}  // namespace Data
