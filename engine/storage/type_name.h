#pragma once

#include <concepts>
#include <string>

namespace engine {

// A type's short name, for keys such as "LD-" + TypeName<Profile>(). Declared by the type
// itself (static constexpr const char* kTypeName = "Profile";) so that renaming or moving the
// C++ type never moves the data stored under its key.
template <class T>
concept NamedType = requires {
  { T::kTypeName } -> std::convertible_to<const char*>;
};

template <NamedType T>
std::string TypeName() {
  return T::kTypeName;
}

}  // namespace engine
