#include "engine/animation/method_dispatch.h"

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"

namespace engine {

int SendMethodToComponents(GameObject& object, const std::string& method) {
  int receivers = 0;
  const auto keepObject = object.shared_from_this();  // a receiver may destroy it at once
  auto components = object.components();             // or add and remove components
  for (const auto& component : components) {
    if (component->IsDestroyed() || !component->HasMethod(method)) continue;
    ++receivers;
    Lifecycle::Guard("Event " + method + " of '" + object.name() + "'",
                     [&] { component->CallMethod(method); });
  }
  return receivers;
}

}  // namespace engine
