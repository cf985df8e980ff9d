#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The generated sound standing for a clip until real recordings exist: the same name always
// sounds the same and different names differ. An effect is a short decaying tone (at most a
// second); a looping clip (music) is a soft phrase of up to eight seconds that loops seamlessly.
// Mono samples in -1..1.
std::vector<float> PlaceholderSound(std::string_view clipName, float clipLength, bool looping, int sampleRate);

}  // namespace engine
