#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/autopilot/fight_autopilot.h"
#include "app/autopilot/lobby_shopper.h"
#include "app/game_account.h"
#include "app/screen_path.h"

namespace app {

// Plays the game as a person would, through what is on screen only: on each visit to the lobby it
// first spends what it has (see LobbyShopper), then presses the battle button; in a fight it moves
// and strikes with the fight pilot, takes the revive offer once (a rewarded ad) and declines it
// the second time; on the victory screen it reads the place and kills, and doubles the reward by
// an ad or declines, by a seeded coin toss; back in the lobby it goes again until it has played
// its fights, and spends once more before the game quits. It waits half a second between presses,
// as a hand would.
class Autopilot {
 public:
  Autopilot(int fights, std::uint32_t seed, GameAccount& account);

  // Each frame, after the game's step.
  void Update();
  // Back in the lobby after the last fight.
  bool done() const { return played_ >= fights_ && !inFight_ && shopped_ && !shopping_; }
  // Why it cannot go on (nothing to press for too long); empty while it can.
  const std::string& stuck() const { return stuck_; }
  int played() const { return played_; }

 private:
  bool Press(const std::string& button, const std::string& told);
  bool InLobby();
  bool OnRevive();
  bool OnVictory();
  // Reads the opponent search while it is shown, and tells it when it is gone.
  void WatchSearch();

  int fights_;
  std::mt19937 random_;
  GameAccount& account_;
  FightAutopilot fightPilot_;
  LobbyShopper shopper_;
  RememberedScreens screens_;
  bool shopped_ = false;   // this lobby visit's spending is begun
  bool shopping_ = false;  // and not over yet
  int played_ = 0;
  bool inFight_ = false;  // the battle was pressed and the lobby has not been seen again
  bool sawFight_ = false;  // the fight's screen has been seen since
  int revivesThisFight_ = 0;
  double revivePressedAt_ = -1.0;  // the choice on the revive offer now shown, once
  double victoryPressedAt_ = -1.0;  // this fight's choice on the victory screen, once
  bool searching_ = false;
  std::string map_;
  std::vector<std::string> opponents_;
  double nextPressAt_ = 0.0;
  double nextGlanceAt_ = 0.0;
  bool controlsShown_ = false;  // the fight's controls, as last seen
  double lastProgressAt_ = 0.0;
  std::string stuck_;
};

}  // namespace app
