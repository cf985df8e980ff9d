#include "engine/animation/method_dispatch.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace engine {

int SendMethodToComponents(GameObject& object, const std::string& method) {
  int receivers = 0;
  auto components = object.components();  // a receiver may add or remove components
  for (const auto& component : components) {
    if (component->IsDestroyed() || !component->HasMethod(method)) continue;
    ++receivers;
    Lifecycle::Guard("Event " + method + " of '" + object.name() + "'",
                     [&] { component->CallMethod(method); });
  }
  return receivers;
}

}  // namespace engine
