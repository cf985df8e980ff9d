#pragma once

#include <functional>
#include <string>

#include "app/game_account.h"
#include "engine/core/engine.h"

namespace app {

// Spends in the lobby as a person would, one press at a time, reading only what the screens show:
// it claims every trophy-road reward whose gift can be pressed (closing the reward's screen with
// OK), buys one stat upgrade whose price it can pay (coins before diamonds), then one sword or,
// failing that, one body part whose price it can pay; on the first visit to the animal-mix screen
// it follows the first-equip tutorial. Every screen it opens it closes again, back to the home
// screen. Each purchase and claim is told in the account.
class LobbyShopper {
 public:
  explicit LobbyShopper(GameAccount& account) : account_(account) {}

  // Starts a visit from the home screen.
  void Begin();
  // One step of the visit: true when it pressed something.
  bool Step();
  // The visit is over and the home screen is up again.
  bool done() const { return errand_ == Errand::Done; }

 private:
  enum class Errand { Road, Upgrade, Swords, Parts, Done };

  // What a card is, as its buy button's card shows it.
  using Describe = std::function<std::string(const engine::GameObject& card)>;

  bool OnRoad();
  bool OnUpgrades();
  bool OnSwords();
  bool OnParts();
  // Presses the home button that opens an errand's screen, with the balances the home screen
  // shows; when the button is not there the visit goes on with `otherwise`.
  bool Open(const std::string& button, Errand otherwise);
  // Presses the first card's buy button (coins, then diamonds) whose price the balances cover,
  // unless a sword or part was already bought on this visit.
  bool BuyCard(const std::string& screen, const Describe& describe);
  // Whether as many cards are shown as at the last look.
  bool CardsSettled(const std::string& cards);
  void Next(Errand errand);
  void ReadBalances();

  GameAccount& account_;
  Errand errand_ = Errand::Done;
  bool opened_ = false;   // the errand's screen was asked for
  bool spent_ = false;    // the errand's purchase is made
  int shownCards_ = -1;   // cards seen at the last look
  std::string claimedAt_;  // the trophy points of the milestone being claimed
  bool bought_ = false;   // a sword or a part was bought on this visit
  bool sawMyth_ = false;  // the animal-mix screen's myth tab was looked at
  int coins_ = 0;
  int diamonds_ = 0;
};

}  // namespace app
