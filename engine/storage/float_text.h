#pragma once

#include <optional>

namespace engine {

// The double nearest to the float's shortest round-trip decimal text (0.3f gives 0.3), for JSON
// writers that print doubles in their shortest form: the text then shows the float as written,
// and reads back as exactly that float.
double ShortestDouble(float value);

// The float that keeps a number read from text, so that writing it back gives that number to
// float precision: none when the number is not finite, lies beyond the float range, or is a
// nonzero number too small for a float (it would come back as 0).
std::optional<float> FloatFromDouble(double value);

}  // namespace engine
