/*
 * Connects the game's audio sources to the default device through the mixer. Update collects the
 * audible sources on the game's side, while SDL calls Pull on its own thread to fetch samples. A
 * device_ of zero means there is no sound, yet Update still keeps the mixer in step.
 */
#include "engine/present/sound_player.h"

#include <SDL2/SDL.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}
}  // namespace

SoundPlayer::SoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &Pull;
  wanted.userdata = &mixer_;
  SDL_AudioSpec obtained{};
  // The last argument allows no format changes, so SDL converts where needed and Pull can count on
  // mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
}

SoundPlayer::~SoundPlayer() {
  if (device_ == 0) return;
  // Closing ends the callbacks before mixer_, which they use, is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundPlayer::Update() {
  audible_.clear();
  for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>()) {
    if (!source->isPlaying() || source->mute() || source->volume() <= 0.0f) continue;
    const AudioClip& clip = *source->clip();
    audible_.push_back({source.get(), clip.name, clip.length, source->loop(), source->volume(), source->pitch(),
                        source->time()});
  }
  mixer_.Sync(audible_);
}

}  // namespace engine
