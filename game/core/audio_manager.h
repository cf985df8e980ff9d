#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "game/core/mono_singleton.h"

namespace Manager {

// The background music and the game's sound effects, played by name (the sound names of
// CommonData::ConstSfxName) under the player's switches. Its start-up starts the music and then
// loads the fifteen effects one per frame. Every audio source sits on the manager's own object,
// which is the kept-alive screen root.
class AudioManager : public Utils::Pattern::MonoSingleton<AudioManager> {
 public:
  static constexpr const char* kFullTypeName = "Manager.AudioManager";
  static constexpr const char* MusicFolder = "Audio/Music/";
  static constexpr const char* SoundFolder = "Audio/Sound/";

  engine::Ref<engine::AudioSource> musicBG;  // none while no music clip is loaded
  std::map<std::string, engine::Ref<engine::AudioSource>> sfxDictionary;
  std::string currentMusicBackGroundName;

  // Effects switched off: nothing at all. A name not loaded: the "Play fail" line. Otherwise the
  // effect plays from its start, once.
  void PlaySFXByName(const std::string& sfxName);
  void SetMusicStatusToUserLocalData();
  void SetSoundFxStatusToUserLocalData();
  void AddAndPlayMusic(const std::string& musicName);
  void ClearBackGroundMusic();
  void AddSFX(const std::string& sfxName);
  // Clears the effects, then loads them in order, one at the end of each frame.
  engine::Task<> AddSfxGameplay();
  void ClearAllSFX();
  void ChangeMusic(const std::string& musicName);
  void LoopSFXByName(const std::string& sfxName);
  void StopSFXByName(const std::string& sfxName);
  void RaiseSoundPitch(const std::string& sfxName);
  void PrepareSettingStatusByUserLocalData();

 protected:
  void Init() override;

 private:
  engine::Task<> OnGameStartAction();
  // The effect's source, or none after logging "<failure> fail, SFX <name> not exist".
  engine::Ref<engine::AudioSource> FindSfx(const std::string& sfxName, const char* failure) const;
};

}  // namespace Manager
