#pragma once

#include "engine/core/engine.h"
#include "game/core/type_name.h"

namespace Utils::Pattern {

// A scene component that registers itself when created and then runs Init once. A later
// component of the type destroys its own object and does not run Init. It never searches for an
// instance: reading Instance with none alive logs "<full name> is NULL." and gives none.
// T declares kFullTypeName (see type_name.h).
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = Slot();
    if (!instance) engine::Log::Info(Utils::FullTypeName<T>() + " is NULL.");
    return instance;
  }

 protected:
  // Registration; the type's own creation work goes in Init.
  void Awake() final {
    engine::Ref<T>& instance = Slot();
    if (instance && instance.get() != static_cast<T*>(this)) {
      engine::Destroy(gameObject());
      return;
    }
    instance = Self<T>();
    Init();
  }

  virtual void Init() {}

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> instance;
    return instance;
  }
};

}  // namespace Utils::Pattern
