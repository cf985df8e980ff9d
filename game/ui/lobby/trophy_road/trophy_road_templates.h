#pragma once

#include "engine/core/instantiate.h"
#include "game/ui/lobby/trophy_road/trophy_road_button.h"
#include "game/ui/lobby/trophy_road/trophy_road_screen.h"

namespace UI::Screen::TrophyRoad {

// The trophy road's objects built in code, with placeholder sprites named for what they show.
struct TrophyRoadTemplates {
  // A milestone of one kind: the gift (its background with the claim button, not interactable
  // yet, the reward picture and the hidden tick), the slider toward the next threshold with its
  // handle, the threshold text and the rank badge.
  static engine::Prefab CoinMilestone();
  static engine::Prefab ChestMilestone();
  static engine::Prefab BodyPartMilestone();
  static engine::Prefab SwordMilestone();
  static engine::Prefab DiamondMilestone();

  // The road screen "TrophyRoadScreen" under `parent`: the five milestone templates, the
  // milestones' column, the points bubble and a close button; `button` is the home button it
  // keeps up to date. Register it with the screen registry; it builds the road at its start.
  static engine::Ref<TrophyRoadScreen> BuildScreen(const engine::Ref<engine::Transform>& parent,
                                                   const engine::Ref<TrophyRoadButton>& button);
  // The home screen's trophy-road button under `parent`; it needs the registry with the road.
  static engine::Ref<TrophyRoadButton> BuildButton(const engine::Ref<engine::Transform>& parent);
};

}  // namespace UI::Screen::TrophyRoad
