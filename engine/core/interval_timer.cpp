/*
 * Ties one scheduler interval to the life of an object; runtime_ doubles as the running flag, and
 * id_ counts only while it is set.
 */
#include "engine/core/interval_timer.h"

#include "engine/core/runtime.h"

namespace engine {

void IntervalTimer::Start(double periodSeconds, std::function<void()> tick) {
  // Must come first: overwriting id_ would leave the earlier interval beyond cancelling.
  Dispose();
  runtime_ = &Runtime::Current();
  id_ = runtime_->scheduler().AddInterval(periodSeconds,
                                          [tick = std::move(tick)](std::int64_t) { tick(); });
}

void IntervalTimer::Dispose() {
  if (runtime_ == nullptr) return;
  runtime_->scheduler().CancelInterval(id_);
  runtime_ = nullptr;
}

}  // namespace engine
