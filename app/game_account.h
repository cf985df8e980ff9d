#pragma once

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace app {

// A readable account of a run of the whole game, told from outside the game: scene loads and
// unloads, what the game asked of the ad SDK and reported to analytics (never an ad unit or the
// SDK key), and the saved profile at the end.
class GameAccount {
 public:
  explicit GameAccount(std::ostream& out) : out_(out) {}

  // Each frame, after the game's step.
  void Update(engine::Runtime& runtime);
  void Say(const std::string& text);
  void PrintProfile();

 private:
  void NoteScenes(engine::Runtime& runtime);
  void NoteAdCalls();
  void NoteAnalytics();

  std::ostream& out_;
  std::set<int> loadedScenes_;
  std::vector<int> loadedInOrder_;  // the build indices of the loaded scenes, as last seen
  std::vector<int> loadedNow_;      // kept to read this frame's into without a new list
  std::size_t adCallsSeen_ = 0;
  std::size_t eventsSeen_ = 0;
  bool bannerVisible_ = false;
};

}  // namespace app
