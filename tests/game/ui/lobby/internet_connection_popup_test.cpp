/*
 * Checks that the popup stays open while the network is unreachable and closes on a tap once it is
 * back, for each button and each kind of connection.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/ui/lobby/popup/internet_connection_popup.h"
#include "platform/reachability/reachability.h"

namespace {

using engine::GameObject;
using platform::NetworkReachability;
using UI::Popup::InternetConnectionPopup;

TEST(InternetConnectionPopupTest, EitherButtonClosesThePopupOnlyOnceTheNetworkIsReachable) {
  struct Case {
    bool reloadButton;
    NetworkReachability regained;
  };
  // The two rows pair each button with a different kind of connection, so both kinds must count as
  // reachable.
  const Case cases[] = {
      {true, NetworkReachability::ReachableViaLocalAreaNetwork},
      {false, NetworkReachability::ReachableViaCarrierDataNetwork},
  };
  for (const Case& c : cases) {
    engine::Runtime runtime;
    engine::Ref<InternetConnectionPopup> popup;
    {
      // Both buttons are assigned before the scope closes, and the frame after it runs with the
      // popup fully wired.
      engine::ConstructionScope scope;
      auto object = GameObject::Create("InternetConnectionPopup");
      popup = object->AddComponent<InternetConnectionPopup>();
      popup->reloadBtn = GameObject::Create("Reload", object->transformRef())->AddComponent<engine::Button>();
      popup->closeBtn = GameObject::Create("Close", object->transformRef())->AddComponent<engine::Button>();
    }
    runtime.Step();
    auto& button = c.reloadButton ? popup->reloadBtn : popup->closeBtn;

    platform::ScopedReachability offline(NetworkReachability::NotReachable);
    // The second offline tap shows that a refused tap leaves both the popup and its button
    // working.
    for (int tap = 0; tap < 2; ++tap) {
      ASSERT_TRUE(button->Click());
      EXPECT_TRUE(popup->owner().activeSelf()) << c.reloadButton;
    }
    platform::Reachability::Set(c.regained);
    ASSERT_TRUE(button->Click());
    EXPECT_FALSE(popup->owner().activeSelf()) << c.reloadButton;
  }
}

}  // namespace
