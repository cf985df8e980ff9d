#pragma once

namespace engine {

// The double nearest to the float's shortest round-trip decimal text (0.3f gives 0.3), for JSON
// writers that print doubles in their shortest form: the text then shows the float as written,
// and reads back as exactly that float.
double ShortestDouble(float value);

}  // namespace engine
