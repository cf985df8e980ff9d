#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "game/ui/fight/rewarded_offer.h"

namespace {

using UI::Screen::RewardedOffer;

class Owner : public engine::Component {
 public:
  RewardedOffer offer;
};

// The reward callbacks a screen hands to the ad manager, reached as a manager that keeps them
// might reach them: twice, late after the next showing, after the screen is gone.
class RewardedOfferTest : public ::testing::Test {
 protected:
  std::function<void()> Ask() {
    return owner->offer.PayOnce(*owner, [this] { ++paid; });
  }

  engine::Runtime runtime;
  engine::Ref<Owner> owner = engine::GameObject::Create("Screen")->AddComponent<Owner>();
  int paid = 0;
};

TEST_F(RewardedOfferTest, AnOfferPaysOnceHoweverOftenItsRewardArrives) {
  owner->offer.Renew();
  const auto reward = Ask();
  reward();
  reward();
  EXPECT_EQ(paid, 1);
  Ask()();  // asked again within the same showing: already paid
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedOfferTest, ALateRewardOfAnEarlierShowingPaysNothingAndTheNewOfferStillPays) {
  owner->offer.Renew();
  const auto earlier = Ask();
  owner->offer.Renew();
  earlier();
  EXPECT_EQ(paid, 0);
  Ask()();
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedOfferTest, ARewardAfterTheScreenIsGonePaysNothing) {
  owner->offer.Renew();
  const auto reward = Ask();
  engine::Destroy(owner->gameObject());
  runtime.Step();
  reward();
  EXPECT_EQ(paid, 0);
}

}  // namespace
