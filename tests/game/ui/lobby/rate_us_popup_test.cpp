/*
 * Builds a real rate-us popup and works it through its buttons. StartedPopup wires the buttons,
 * star images and CallBack inside a construction scope and runs one frame; the tests then click a
 * star, Rate or Not now. Results are read from the popup's star pictures and rateStar, from the
 * addresses platform::Application recorded, and from a callback counter. That record is reached
 * through static calls and outlives a single test, so the fixture resets it on both sides of each
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/lobby/popup/rate_us_popup.h"
#include "platform/reachability/reachability.h"
#include "platform/url/application.h"

namespace {

using engine::GameObject;
using engine::Ref;
using platform::NetworkReachability;
using UI::Popup::RateUsPopup;

// The address Rate must open when the test sets no identifier of its own. It is written out in
// full, so a change to the popup's address prefix shows up here; the identifier test builds on
// that prefix and would follow the change.
const std::string kStorePage = "https://store.example/apps/details?id=com.popups.arena";

class RateUsPopupTest : public ::testing::Test {
 protected:
  RateUsPopupTest() { platform::Application::Reset(); }
  ~RateUsPopupTest() override { platform::Application::Reset(); }

  // A shown popup with `buttons` star buttons and `images` star images, all images showing the
  // scene's picture; started by one frame.
  Ref<RateUsPopup> StartedPopup(std::size_t buttons = 5, std::size_t images = 5) {
    Ref<RateUsPopup> popup;
    {
      // The scope closes before the frame below, so the lists, sprites and CallBack are all in
      // place when the popup starts.
      engine::ConstructionScope scope;
      auto object = GameObject::Create("RateUsPopup");
      popup = object->AddComponent<RateUsPopup>();
      popup->rateBtn = GameObject::Create("Rate", object->transformRef())->AddComponent<engine::Button>();
      popup->notNowBtn = GameObject::Create("NotNow", object->transformRef())->AddComponent<engine::Button>();
      // Runs to the larger count, so the lists may differ in length: with 5 buttons and 3 images,
      // stars 3 and 4 get a button but no image.
      for (std::size_t i = 0; i < std::max(buttons, images); ++i) {
        auto star = GameObject::Create("Star" + std::to_string(i), object->transformRef());
        if (i < images) {
          auto image = star->AddComponent<engine::Image>();
          image->set_sprite(scene_);
          popup->starListImg.push_back(image);
        }
        if (i < buttons) popup->starListBtn.push_back(star->AddComponent<engine::Button>());
      }
      popup->starActiveSpt = lit_;
      popup->starDeActiveSpt = dim_;
      popup->CallBack = [this] { ++callbacks_; };
    }
    runtime_.Step();
    return popup;
  }

  // The stars' pictures as 'L'it, 'D'im or 'S'cene.
  std::string Stars(const RateUsPopup& popup) const {
    std::string stars;
    for (const auto& image : popup.starListImg) {
      // Compares the sprite pointers, not their contents, so each picture must be the very object
      // the fixture handed to the popup.
      stars += image->sprite() == lit_ ? 'L' : image->sprite() == dim_ ? 'D' : image->sprite() == scene_ ? 'S' : '?';
    }
    return stars;
  }

  engine::SpritePtr lit_ = std::make_shared<engine::Sprite>(engine::Sprite{"StarOn", "Popup", 64, 64});
  engine::SpritePtr dim_ = std::make_shared<engine::Sprite>(engine::Sprite{"StarOff", "Popup", 64, 64});
  engine::SpritePtr scene_ = std::make_shared<engine::Sprite>(engine::Sprite{"StarScene", "Popup", 64, 64});
  int callbacks_ = 0;
  // Declared last, so it is destroyed first, while the sprites and the counter that the popup's
  // CallBack writes to still exist.
  engine::Runtime runtime_;
};

TEST_F(RateUsPopupTest, StartLightsTheFirstFourStarsAndRatesFour) {
  auto popup = StartedPopup();
  // The fifth star keeps 'S': starting lights four stars and leaves the rest untouched, whereas a
  // tap also dims the stars above it.
  EXPECT_EQ(Stars(*popup), "LLLLS");
  EXPECT_EQ(popup->rateStar, 4);
}

TEST_F(RateUsPopupTest, TappingAStarRatesItAndLightsOnlyTheStarsUpToIt) {
  struct Case {
    std::size_t star;
    int rating;
    std::string stars;
  };
  auto popup = StartedPopup();
  // The cases share one popup and go down, up and down again, so each tap has to undo the previous
  // one: after "LLLLL", tapping index 2 must dim the last two stars.
  for (const Case& c : {Case{0, 1, "LDDDD"}, Case{4, 5, "LLLLL"}, Case{2, 3, "LLLDD"}}) {
    ASSERT_TRUE(popup->starListBtn[c.star]->Click());
    EXPECT_EQ(popup->rateStar, c.rating) << c.star;
    EXPECT_EQ(Stars(*popup), c.stars) << c.star;
  }
}

TEST_F(RateUsPopupTest, RateOpensTheStorePageForFourOrFiveStarsWhileReachableAndClosesInEveryCase) {
  struct Case {
    int tappedStar;  // -1: the rating the popup opened with
    NetworkReachability network;
    bool opensStore;
  };
  // Star indices count from 0, so tapping 3 gives rating 4, the lowest that opens the store, and
  // tapping 2 gives rating 3, which does not. The last two rows have a high enough rating but no
  // network.
  const Case cases[] = {
      {-1, NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {4, NetworkReachability::ReachableViaCarrierDataNetwork, true},
      {3, NetworkReachability::ReachableViaLocalAreaNetwork, true},
      {2, NetworkReachability::ReachableViaLocalAreaNetwork, false},
      {0, NetworkReachability::ReachableViaCarrierDataNetwork, false},
      {4, NetworkReachability::NotReachable, false},
      {-1, NetworkReachability::NotReachable, false},
  };
  for (const Case& c : cases) {
    // The addresses and the counter add up across clicks, so both are cleared to let each case be
    // judged alone.
    platform::Application::Reset();
    callbacks_ = 0;
    platform::ScopedReachability network(c.network);
    auto popup = StartedPopup();
    if (c.tappedStar >= 0) ASSERT_TRUE(popup->starListBtn[static_cast<std::size_t>(c.tappedStar)]->Click());
    ASSERT_TRUE(popup->rateBtn->Click());
    const std::vector<std::string> expected = c.opensStore ? std::vector{kStorePage} : std::vector<std::string>{};
    EXPECT_EQ(platform::Application::OpenedUrls(), expected) << c.tappedStar;
    EXPECT_FALSE(popup->owner().activeSelf()) << c.tappedStar;
    EXPECT_EQ(callbacks_, 1) << c.tappedStar;
  }
}

TEST_F(RateUsPopupTest, NotNowClosesAndRunsTheCallBackWithoutTheStore) {
  auto popup = StartedPopup();
  // Rating five first makes this a popup whose Rate button could open the store, so the empty list
  // at the end is due to Not now.
  ASSERT_TRUE(popup->starListBtn[4]->Click());
  ASSERT_TRUE(popup->notNowBtn->Click());
  EXPECT_FALSE(popup->owner().activeSelf());
  EXPECT_EQ(callbacks_, 1);
  EXPECT_TRUE(platform::Application::OpenedUrls().empty());

  popup->CallBack = nullptr;  // nothing in the game sets it
  // The popup is already hidden by the click above; it is shown again so that the second close can
  // be observed, this time with an empty CallBack.
  popup->owner().SetActive(true);
  popup->OnNotNow();
  EXPECT_FALSE(popup->owner().activeSelf());
}

// The identifier comes from outside the game: whatever it holds stays the store page's
// identifier, so it can neither add parameters nor point the opener elsewhere.
TEST_F(RateUsPopupTest, TheIdentifierCannotStepOutOfTheStorePage) {
  struct Case {
    std::string identifier;
    std::string encoded;
  };
  // Letters, digits, '.', '-' and '~' stay as they are and other bytes become %XX. A '%' is
  // escaped too, so "%41" turns into "%2541" and cannot be read back as 'A'.
  const Case cases[] = {
      {"com.popups.arena", "com.popups.arena"},
      {"com.x&id=evil", "com.x%26id%3Devil"},
      {"a/../b?c#d", "a%2F..%2Fb%3Fc%23d"},
      {"x y;rm -rf ~|`id`", "x%20y%3Brm%20-rf%20~%7C%60id%60"},
      {"@evil.example:80\\", "%40evil.example%3A80%5C"},
      {"\xC3\xA9\n%41", "%C3%A9%0A%2541"},
  };
  auto popup = StartedPopup();
  for (const Case& c : cases) {
    platform::Application::Reset();
    platform::Application::SetIdentifier(c.identifier);
    // Called directly on one popup for all cases: the rating stays at the opening 4, and the
    // identifier is read anew at each call.
    popup->Rate();
    EXPECT_EQ(platform::Application::OpenedUrls(),
              std::vector<std::string>{RateUsPopup::StoreListingAddress + c.encoded})
        << c.identifier;
  }
}

TEST_F(RateUsPopupTest, StarButtonsWithoutAnImageStillRate) {
  auto popup = StartedPopup(5, 3);
  // Starting would light four stars, but only three have an image.
  EXPECT_EQ(Stars(*popup), "LLL");
  ASSERT_TRUE(popup->starListBtn[4]->Click());
  EXPECT_EQ(popup->rateStar, 5);
  EXPECT_EQ(Stars(*popup), "LLL");
  ASSERT_TRUE(popup->starListBtn[1]->Click());
  EXPECT_EQ(Stars(*popup), "LLD");
}

}  // namespace
