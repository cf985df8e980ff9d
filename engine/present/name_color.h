#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace engine {

// A steady, mid-bright colour for a name (a sprite, a texture, an effect), so that things drawn
// as placeholders can be told apart and look the same on every run.
Color NameColor(std::string_view name);

// Black or white, whichever reads better over `background`.
Color ContrastingInk(const Color& background);

Color operator*(const Color& a, const Color& b);

}  // namespace engine
