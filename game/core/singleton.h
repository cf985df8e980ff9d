#pragma once

#include "engine/core/engine.h"
#include "game/core/type_name.h"

// A scene component found in the loaded scenes on first use when it has not registered itself
// yet; optionally kept across scene loads. A second instance logs a warning and destroys its own
// object. T declares kFullTypeName (see game/core/type_name.h).
template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Ref<T> Instance() {
    engine::Ref<T>& instance = Slot();
    if (!instance) {
      instance = engine::FindObjectOfType<T>();
      if (!instance) {
        engine::Log::Warning("[SINGLETON] The class " + Utils::FullTypeName<T>() +
                             " could not be found in the scene!");
      }
    }
    return instance;
  }

  // Set on the scene object by its builder.
  bool dontDestroyOnLoad = false;

 protected:
  void Awake() final {
    engine::Ref<T>& instance = Slot();
    if (!instance) {
      if (dontDestroyOnLoad) engine::DontDestroyOnLoad(gameObject());
      instance = Self<T>();
    } else if (instance.get() != static_cast<T*>(this)) {
      engine::Log::Warning("[SINGLETON] There is more than one instance of class " +
                           Utils::FullTypeName<T>() + " in the scene!");
      engine::Destroy(gameObject());
    }
    // Else a read found this component before its creation step: nothing more, in particular it
    // is not kept across scene loads.
  }

  // Any destroyed component of the type clears the instance; the next read searches again.
  void OnDestroy() final { Slot().Reset(); }

 private:
  static engine::Ref<T>& Slot() {
    static engine::Ref<T> instance;
    return instance;
  }
};
