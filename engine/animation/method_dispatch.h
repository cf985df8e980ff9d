#pragma once

#include <string>

namespace engine {

class GameObject;

// Calls the named method on every component of `object` that registered one (enabled or not, as
// for Invoke), in component order; an exception ends only that call. Returns how many received it.
int SendMethodToComponents(GameObject& object, const std::string& method);

}  // namespace engine
