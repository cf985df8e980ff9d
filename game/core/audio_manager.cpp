/*
 * Keeps one background music source and a dictionary of effect sources as components on its own
 * object, and applies the stored music and sound switches to them as mutes. Init starts a task
 * that plays the music, loads the effects one by one and then applies the switches again. Calls by
 * effect name go through FindSfx, so an effect can be played only after its load has put it in the
 * dictionary.
 */
#include "game/core/audio_manager.h"

#include "engine/resources/resources.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace Manager {

namespace {

using CommonData::ConstSfxName;

// The effects in loading order.
constexpr const char* kGameplaySfx[] = {
    ConstSfxName::SfxSword,  ConstSfxName::SfxTrophyRoadOn, ConstSfxName::SfxUpgrade, ConstSfxName::SfxEatItem,
    ConstSfxName::SfxDie,    ConstSfxName::SfxSlashHit,     ConstSfxName::SfxButton,  ConstSfxName::SfxLevelUp,
    ConstSfxName::SfxLose,   ConstSfxName::SfxWin,          ConstSfxName::SfxReady,   ConstSfxName::SfxGo,
    ConstSfxName::SfxBomb,   ConstSfxName::SfxFireBomb,     ConstSfxName::SfxOpenChest,
};

// The flags are negative, true meaning off, so they go straight into set_mute.
const Data::GameSettingData& Switches() { return Data::UserLocalData::Instance().SettingData; }

}  // namespace

// Does not wait for the task, so Init can return while effects are still loading.
void AudioManager::Init() { OnGameStartAction().Forget(); }

engine::Task<> AudioManager::OnGameStartAction() {
  // Keeps this component's memory while the task runs; engine calls on it fail once it is gone.
  const engine::Ref<AudioManager> self = Self<AudioManager>();
  self->AddAndPlayMusic(ConstSfxName::SfxBackground);
  co_await self->AddSfxGameplay();
  // Each source took the switches as they stood when it was added; loading spans several frames,
  // so they are applied once more for changes made meanwhile.
  self->SetMusicStatusToUserLocalData();
  self->SetSoundFxStatusToUserLocalData();
}

engine::Task<> AudioManager::AddSfxGameplay() {
  const engine::Ref<AudioManager> self = Self<AudioManager>();
  self->ClearAllSFX();
  co_await engine::Async::WaitForEndOfFrame();
  const std::size_t count = std::size(kGameplaySfx);
  for (std::size_t i = 0; i < count; ++i) {
    self->AddSFX(kGameplaySfx[i]);
    // Spreads the loading over frames, one effect in each, with no wait after the last.
    if (i + 1 < count) co_await engine::Async::WaitForEndOfFrame();
  }
}

void AudioManager::PlaySFXByName(const std::string& sfxName) {
  if (Switches().IsSoundNotActive) return;
  if (auto source = FindSfx(sfxName, "Play")) {
    // The same source may have been left looping by LoopSFXByName.
    source->set_loop(false);
    source->Play();
  }
}

void AudioManager::SetMusicStatusToUserLocalData() {
  // Without a music clip there is nothing to mute; the switch still holds for the next music.
  if (musicBG) musicBG->set_mute(Switches().IsMusicNotActive);
}

void AudioManager::SetSoundFxStatusToUserLocalData() {
  for (auto& [name, source] : sfxDictionary) {
    if (source) source->set_mute(Switches().IsSoundNotActive);
  }
}

void AudioManager::AddAndPlayMusic(const std::string& musicName) {
  // Runs before the clip is loaded, so a missing clip leaves no music at all and musicBG null.
  ClearBackGroundMusic();
  auto clip = engine::Resources::LoadAudioClip(MusicFolder + musicName);
  if (!clip) return;
  auto source = owner().AddComponent<engine::AudioSource>();
  source->set_clip(std::move(clip));
  source->set_loop(true);
  source->set_mute(Switches().IsMusicNotActive);
  source->Play();
  currentMusicBackGroundName = musicName;
  musicBG = source;
}

void AudioManager::ClearBackGroundMusic() {
  if (!musicBG) return;
  engine::Destroy(musicBG);
  musicBG = nullptr;
}

void AudioManager::AddSFX(const std::string& sfxName) {
  // A name already loaded keeps its source, so no second component is added for it.
  if (sfxDictionary.contains(sfxName)) return;
  auto clip = engine::Resources::LoadAudioClip(SoundFolder + sfxName);
  // A missing clip makes no entry, and later calls with this name end in FindSfx's warning.
  if (!clip) return;
  auto source = owner().AddComponent<engine::AudioSource>();
  source->set_playOnAwake(false);
  source->set_clip(std::move(clip));
  source->set_loop(false);
  source->set_mute(Switches().IsSoundNotActive);
  sfxDictionary.emplace(sfxName, source);
}

void AudioManager::ClearAllSFX() {
  for (auto& [name, source] : sfxDictionary) {
    if (source) engine::Destroy(source);
  }
  sfxDictionary.clear();
}

void AudioManager::ChangeMusic(const std::string& musicName) {
  // Asking for the current track does not restart it. With no music source there is nothing to
  // change; AddAndPlayMusic has to have made one first.
  if (musicName == currentMusicBackGroundName || !musicBG) return;
  musicBG->Stop();
  // The source is reused, so its loop and mute settings carry over to the new track.
  musicBG->set_clip(engine::Resources::LoadAudioClip(MusicFolder + musicName));
  musicBG->Play();
  currentMusicBackGroundName = musicName;
}

void AudioManager::LoopSFXByName(const std::string& sfxName) {
  auto source = FindSfx(sfxName, "Play");
  // Repeated calls do not restart a sound that is playing. The sound switch is not asked here; the
  // source's mute keeps the loop silent.
  if (source && !source->isPlaying()) {
    source->set_loop(true);
    source->Play();
  }
}

void AudioManager::StopSFXByName(const std::string& sfxName) {
  if (auto source = FindSfx(sfxName, "Stop")) source->Stop();
}

void AudioManager::RaiseSoundPitch(const std::string& sfxName) {
  if (auto source = FindSfx(sfxName, "Raise Pitch")) source->set_pitch(3.0f);
}

void AudioManager::PrepareSettingStatusByUserLocalData() {
  SetMusicStatusToUserLocalData();
  SetSoundFxStatusToUserLocalData();
}

// failure is the word that opens the warning, as in "Stop fail, SFX ... not exist". An unknown
// name gives an empty reference, which callers test before use.
engine::Ref<engine::AudioSource> AudioManager::FindSfx(const std::string& sfxName, const char* failure) const {
  auto it = sfxDictionary.find(sfxName);
  if (it == sfxDictionary.end()) {
    engine::Log::Warning(std::string(failure) + " fail, SFX " + sfxName + " not exist");
    return {};
  }
  return it->second;
}

}  // namespace Manager
