/*
 * Stores the blend factor through ClampUnit, so readers get 0..1 whatever was set.
 */
#include "engine/ui/ui_effect.h"

#include "engine/ui/unit_interval.h"

namespace engine {

void UIEffect::set_effectFactor(float factor) { effectFactor_ = ClampUnit(factor); }

}  // namespace engine
