#pragma once

#include <functional>

#include "engine/core/component.h"

namespace UI::Screen {

// One rewarded-ad offer per showing of a screen. The ad manager may report a reward more than
// once, or late, after the screen has been shown again: each offer pays once, and only its own.
class RewardedOffer {
 public:
  // A new showing: a new offer, not paid yet.
  void Renew() {
    ++offer_;
    paid_ = false;
  }
  // The reward callback for the ad asked for now: runs `reward` on the first payment of this offer
  // while `owner` lives. The offer must live as long as `owner`.
  std::function<void()> PayOnce(engine::Component& owner, std::function<void()> reward);

 private:
  int offer_ = 0;
  bool paid_ = false;
};

}  // namespace UI::Screen
