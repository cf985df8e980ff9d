#pragma once

#include "engine/core/component.h"

namespace engine {

// A colour effect over a UI element and its children: effectFactor 0 draws it as it is, 1 fully
// greyed; values between blend.
class UIEffect : public Component {
 public:
  float effectFactor() const { return effectFactor_; }
  // Clamped to 0..1 (not-a-number is 0).
  void set_effectFactor(float factor);

 private:
  float effectFactor_ = 0.0f;
};

}  // namespace engine
