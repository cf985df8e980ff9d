#pragma once

#include <string>

namespace Utils {

// The game logs some classes by their full name, namespace included ("Manager.AudioManager").
// C++ has no reflection: each such class declares
//   static constexpr const char* kFullTypeName = "Manager.AudioManager";
template <class T>
std::string FullTypeName() {
  return T::kFullTypeName;
}

}  // namespace Utils
