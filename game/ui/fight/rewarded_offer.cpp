/*
 * Wraps a reward in a callback that remembers its offer's number and checks it when called.
 */
#include "game/ui/fight/rewarded_offer.h"

#include <memory>

namespace UI::Screen {

std::function<void()> RewardedOffer::PayOnce(engine::Component& owner, std::function<void()> reward) {
  return [self = std::weak_ptr<engine::Object>(owner.shared_from_this()), this, offer = offer_,
          reward = std::move(reward)] {
    auto alive = self.lock();
    // A callback made for offer 3 does nothing once Renew has moved offer_ to 4. The owner is
    // tested first, because offer_ may be gone with it.
    if (!alive || alive->IsDestroyed() || offer != offer_ || paid_) return;
    // Marked before the reward runs, so a second report arriving from inside it pays nothing.
    paid_ = true;
    reward();
  };
}

}  // namespace UI::Screen
