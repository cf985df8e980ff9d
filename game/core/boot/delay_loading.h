#pragma once

#include "engine/core/engine.h"

namespace Manager {

// A component without behaviour.
class DelayLoading : public engine::Component {};

}  // namespace Manager
