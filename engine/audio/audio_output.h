#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime_module.h"

namespace engine {

class Runtime;

enum class AudioEventKind { Play, Stop, Mute, Unmute };

const char* ToString(AudioEventKind kind);

struct AudioEvent {
  std::string source;  // name of the source's object
  std::string clip;    // name of the source's clip; empty when it has none
  AudioEventKind kind;
  std::int64_t frame;
  friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

// The headless audio output of a runtime: nothing is heard; every play, stop and mute change of
// its audio sources is recorded in order, for tests.
class AudioOutput final : public RuntimeModule {
 public:
  explicit AudioOutput(Runtime& runtime) : runtime_(runtime) {}

  // The current runtime's output.
  static AudioOutput& Current();

  void Record(std::string source, std::string clip, AudioEventKind kind);
  const std::vector<AudioEvent>& events() const { return events_; }
  int Count(AudioEventKind kind, std::string_view clip) const;
  void Clear() { events_.clear(); }

 private:
  Runtime& runtime_;
  std::vector<AudioEvent> events_;
};

}  // namespace engine
