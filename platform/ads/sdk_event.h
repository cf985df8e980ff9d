#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// An SDK event the game subscribes to; raising it calls every subscriber in subscription order.
template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  std::size_t subscriberCount() const { return handlers_.size(); }

  void Raise(const Args&... args) const {
    // A copy, so a handler that subscribes while the event runs does not disturb this raise.
    auto handlers = handlers_;
    for (const auto& handler : handlers) handler(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
