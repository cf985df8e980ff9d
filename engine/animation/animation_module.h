#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/runtime_module.h"

namespace engine {

// Advances animators, clip players and timeline players at the animate stage of the frame, in
// the order they were enabled. Each registers itself while active and enabled.
class AnimationModule final : public RuntimeModule {
 public:
  class Client {
   public:
    virtual ~Client() = default;

   protected:
    Client() = default;
    // A copy is not registered anywhere.
    Client(const Client& /*other*/) {}
    Client& operator=(const Client&) = delete;

    void StartAnimating() { Runtime::Current().GetModule<AnimationModule>().Add(*this); }
    void StopAnimating();
    // One animate step; reads the frame's time itself.
    virtual void Advance() = 0;

   private:
    friend class AnimationModule;
    AnimationModule* module_ = nullptr;
    std::size_t slot_ = 0;
  };

  explicit AnimationModule(Runtime& /*runtime*/) {}

  void OnAnimate() override;

 private:
  void Add(Client& client);
  void Remove(Client& client);

  // Removed clients leave an empty slot until the next pass compacts the list, so removal
  // during a pass is safe.
  std::vector<Client*> clients_;
};

}  // namespace engine
