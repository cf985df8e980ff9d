#include "engine/audio/audio_output.h"

#include "engine/core/runtime.h"

namespace engine {

const char* ToString(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Play: return "Play";
    case AudioEventKind::Stop: return "Stop";
    case AudioEventKind::Mute: return "Mute";
    case AudioEventKind::Unmute: return "Unmute";
  }
  return "?";
}

AudioOutput& AudioOutput::Current() { return Runtime::Current().GetModule<AudioOutput>(); }

void AudioOutput::Record(std::string source, std::string clip, AudioEventKind kind) {
  events_.push_back({std::move(source), std::move(clip), kind, runtime_.time().frameCount});
}

int AudioOutput::Count(AudioEventKind kind, std::string_view clip) const {
  int count = 0;
  for (const AudioEvent& event : events_) count += event.kind == kind && event.clip == clip;
  return count;
}

}  // namespace engine
