/*
 * Runs a lobby visit as a small state machine, with errand_ naming the current stop: trophy road,
 * upgrades, swords, body parts, done. Each handler opens its screen from the home screen, acts on
 * what is shown, closes it and moves on through Next. Begin has to come first, and Step is then
 * called until done() holds. Purchases are checked against the balances read just before the
 * screen was opened.
 */
#include "app/autopilot/lobby_shopper.h"

#include <charconv>
#include <optional>
#include <tuple>

#include "app/finger.h"
#include "app/screen_path.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace app {

namespace {

constexpr const char* kStats[] = {"Health", "Damage", "Speed"};

// Accepts a text only if all of it is one int: "250" gives 250, while "", "1,250", "MAX" or an
// overflowing number gives nothing.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The shown T on an object named `name` nearest to `from`: below it, or else below the nearest
// object above it that has one (a card's title seen from its buy button).
template <class T>
engine::Ref<T> Near(const engine::GameObject& from, const std::string& name) {
  // Climbing one parent at a time finds a card's own label before a neighbouring card's label of
  // the same name.
  for (const engine::GameObject* object = &from; object;) {
    for (const auto& found : object->GetComponentsInChildren<T>()) {
      if (found->owner().name() == name) return found;
    }
    const auto parent = object->transform().parent();
    object = parent ? &parent->owner() : nullptr;
  }
  return {};
}

std::string TextNear(const engine::GameObject& from, const std::string& name) {
  const auto text = Near<engine::Text>(from, name);
  // The "?" is not a number either, so a missing price label makes an item unaffordable instead of
  // free.
  return text ? text->text() : "?";
}

std::string PictureNear(const engine::GameObject& from, const std::string& name) {
  const auto image = Near<engine::Image>(from, name);
  return image && image->sprite() ? image->sprite()->name : "?";
}

std::optional<int> ShownNumber(const std::string& path) {
  const auto text = FindShown<engine::Text>(path);
  return text ? Number(text->text()) : std::nullopt;
}

int ShownCount(const std::string& path) {
  const ScreenPath named(path);
  int count = 0;
  ForEachObject(false, [&](const engine::GameObject& object) {
    if (named.Matches(object) && object.transformRef()) ++count;
  });
  return count;
}

}  // namespace

void LobbyShopper::Begin() {
  bought_ = false;
  sawMyth_ = false;
  Next(Errand::Road);
}

// Clears what belongs to a single errand; bought_ and sawMyth_ last the whole visit and are reset
// in Begin. No count equals -1, so the first card look of an errand never passes as settled.
void LobbyShopper::Next(Errand errand) {
  errand_ = errand;
  opened_ = false;
  spent_ = false;
  shownCards_ = -1;
}

bool LobbyShopper::Step() {
  while (errand_ != Errand::Done) {
    const Errand before = errand_;
    bool pressed = false;
    switch (errand_) {
      case Errand::Road: pressed = OnRoad(); break;
      case Errand::Upgrade: pressed = OnUpgrades(); break;
      case Errand::Swords: pressed = OnSwords(); break;
      case Errand::Parts: pressed = OnParts(); break;
      case Errand::Done: break;
    }
    // An errand that moved on without a press, such as one whose home button is missing, lets the
    // next one try in the same call. An unchanged errand without a press is waiting for the
    // screen, so the loop ends.
    if (pressed || errand_ == before) return pressed;
  }
  return false;
}

bool LobbyShopper::Open(const std::string& button, Errand otherwise) {
  if (opened_) return false;  // the screen is on its way
  // Read before the tap, while the home screen's amounts are still showing.
  ReadBalances();
  if (!Finger::Tap(button)) {
    Next(otherwise);
    return false;
  }
  opened_ = true;
  return true;
}

void LobbyShopper::ReadBalances() {
  // An amount that is hidden or not a plain integer counts as 0, so nothing with a price above 0
  // is bought with it.
  coins_ = ShownNumber("MoneyLayer/Coins/Amount").value_or(0);
  diamonds_ = ShownNumber("MoneyLayer/Diamonds/Amount").value_or(0);
}

// Compares with the previous look, so it takes at least two: counts of 5, 8 and 8 give false,
// false, true.
bool LobbyShopper::CardsSettled(const std::string& cards) {
  const int shown = ShownCount(cards);
  const bool settled = shown == shownCards_;
  shownCards_ = shown;
  return settled;
}

bool LobbyShopper::OnRoad() {
  // Checked before the road itself, so an open reward is closed before another gift is pressed.
  // Two gifts go gift, OK, gift, OK, then close.
  if (IsShown("UnlockItemScreen")) {
    // A chest shows its OK only once it has opened.
    const auto ok = Finger::Find("UnlockItemScreen/OkBtn");
    if (!ok) return false;
    const auto reward = FindShown<engine::Image>("UnlockItemScreen/Reward");
    const auto amount = FindShown<engine::Text>("UnlockItemScreen/RewardText");
    const std::string shown = (reward && reward->sprite() ? reward->sprite()->name : std::string("?")) +
                              (amount ? " " + amount->text() : std::string());
    // A reward can also be waiting from the fight (the kill reward).
    account_.Say(claimedAt_.empty() ? "lobby: the reward on screen closed: " + shown
                                    : "lobby: trophy-road reward at " + claimedAt_ + " trophy points claimed: " + shown);
    // Emptied so that a later reward which came from no gift is not told with this milestone's
    // points.
    claimedAt_.clear();
    Finger::Tap(*ok);
    return true;
  }
  if (!IsShown("TrophyRoadScreen")) return Open("TrophyRoadButton/Panel", Errand::Upgrade);
  if (const auto gifts = Finger::FindAll("TrophyRoadScreen/BgGift"); !gifts.empty()) {
    // Read before the tap and kept until the reward screen is closed, which happens in a later
    // step.
    claimedAt_ = TextNear(gifts.front()->owner(), "TrophyPoint");
    Finger::Tap(*gifts.front());
    return true;
  }
  Finger::Tap("TrophyRoadScreen/CloseBtn");
  Next(Errand::Upgrade);
  return true;
}

bool LobbyShopper::OnUpgrades() {
  if (!IsShown("UpgradeStatusPopup")) return Open("OpenUpgradeStatusButton", Errand::Swords);
  // Every stat is tried in coins before any in diamonds. With 100 coins and prices of 150, 90 and
  // 80, Health is passed over and Damage is bought.
  for (const auto& [buy, balance, currency] :
       {std::tuple{"SpendCoin", coins_, "coins"}, std::tuple{"SpendDiamond", diamonds_, "diamonds"}}) {
    for (const char* stat : kStats) {
      // Once the purchase is made, the next step skips both loops and closes the popup.
      if (spent_) break;
      const auto button = Finger::Find(std::string("UpgradeStatusPopup/") + stat + "Row/" + buy);
      const auto price = button ? Number(TextNear(button->owner(), "Price")) : std::nullopt;
      if (!price || *price > balance) continue;
      // Read before the tap, since the purchase may change the label.
      const std::string level = TextNear(button->owner(), "UpgradeToLevel");
      Finger::Tap(*button);
      spent_ = true;
      account_.Say("lobby: " + std::string(stat) + " upgrade bought (" + level + ") for " + std::to_string(*price) +
                   " " + currency);
      return true;
    }
  }
  Finger::Tap("UpgradeStatusPopup/Close");
  Next(Errand::Swords);
  return true;
}

bool LobbyShopper::BuyCard(const std::string& screen, const Describe& describe) {
  // Swords and parts share this flag, so a sword bought earlier in the visit rules out a part.
  if (bought_) return false;
  for (const auto& [obj, balance, currency] :
       {std::tuple{"CoinObj", coins_, "coins"}, std::tuple{"DiamondObj", diamonds_, "diamonds"}}) {
    for (const auto& button : Finger::FindAll(screen + "/" + obj)) {
      const auto price = Number(TextNear(button->owner(), "Price"));
      if (!price || *price > balance) continue;
      const std::string what = describe(button->owner());
      Finger::Tap(*button);
      bought_ = true;
      account_.Say("lobby: " + what + " bought for " + std::to_string(*price) + " " + currency);
      return true;
    }
  }
  return false;
}

bool LobbyShopper::OnSwords() {
  if (!IsShown("SwordCollectionScreen")) return Open("OpenSwordCollectionButton", Errand::Parts);
  // The cards come one a frame: look until they are all there.
  if (!CardsSettled("SwordCollectionScreen/SwordItem")) return true;
  const auto sword = [](const engine::GameObject& card) {
    return TextNear(card, "SwordName") + " sword " + PictureNear(card, "Sword") + " (" + TextNear(card, "AtkDamage") + ")";
  };
  if (BuyCard("SwordCollectionScreen", sword)) return true;
  Finger::Tap("SwordCollectionScreen/Back");
  Next(Errand::Parts);
  return true;
}

bool LobbyShopper::OnParts() {
  if (!IsShown("AnimalMixScreen")) return Open("OpenAnimalMixButton", Errand::Done);
  // The tutorial's button comes before any card is counted or bought.
  if (Finger::Tap("DefaultBodyPartEquippedTutorial/OwnedObj")) {
    account_.Say("lobby: the first-equip tutorial's part worn");
    return true;
  }
  if (!CardsSettled("AnimalMixScreen/BodyPartItem")) return true;
  const auto part = [](const engine::GameObject& card) { return "body part " + PictureNear(card, "BodyPart"); };
  if (BuyCard("AnimalMixScreen", part)) return true;
  // Reached when the cards shown offer nothing payable. The myth tab is tried once per visit, and
  // resetting the count makes its cards settle afresh instead of matching the previous tab's
  // number.
  if (!bought_ && !sawMyth_ && Finger::Tap("AnimalMixScreen/MythTabButton")) {
    sawMyth_ = true;
    shownCards_ = -1;
    return true;
  }
  Finger::Tap("AnimalMixScreen/Back");
  Next(Errand::Done);
  return true;
}

}  // namespace app
