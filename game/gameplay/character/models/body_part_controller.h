#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "game/gameplay/character/models/body_part.h"

namespace Gameplay::Player::MixAnimal {

// Shows the fighter's worn animal parts out of the models its template carries (all hidden
// there), and in the lobby swaps them with a change animation: the old part goes in, the new one
// comes out. Reads the worn parts from the saved profile when asked; the callers change the
// profile right after the call, so a change compares against the part worn before it.
class BodyPartController : public engine::Component {
 public:
  // The wait between a part going in and the next one coming out, in scaled time.
  static constexpr double ChangeSeconds = 0.5;

  std::vector<BodyPart> bodyParts;
  // States "<kind>_In" and "<kind>_Out" for Head, Arm, Leg and Body.
  engine::Ref<engine::Animator> lobbyChangeBodyPartController;
  // Clips "Wing_In" and "Wing_Out".
  engine::Ref<engine::Animation> wingAnimation;
  // Clips "Tail_In" and "Tail_Out"; the tail models hang under the first child of its object.
  engine::Ref<engine::Animation> tailAnimation;

  // Shows the model of every worn part; hides nothing.
  void ShowBodyPart();
  // Puts on that part with its animations; returns at once, the swap runs for about 500 ms.
  // Nothing happens when no model matches, or when the worn part of the kind has none.
  void ChangeBodyPart(const std::string& animalName, const std::string& bodyPartName);
  // Takes off the worn part of that kind: a wing or tail leaves nothing, another kind falls back
  // to the plain human part. Returns at once.
  void HideBodyPart(const std::string& bodyPartName);
  void AssignBodyPartList(std::vector<BodyPart> bodyPartList);

  // The first model of that animal and kind, or none.
  engine::Ref<engine::GameObject> FindModel(const std::string& animalName, const std::string& bodyPartName) const;

 protected:
  void Start() override { ShowBodyPart(); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine SwapRoutine(std::string kind, engine::Ref<engine::GameObject> wornModel,
                              engine::Ref<engine::GameObject> target);
  engine::Routine HideRoutine(std::string kind);
  // "Wing_In", "Tail_Out", or the lobby changer's "<kind>_In" ...
  void PlayChange(const std::string& kind, const char* suffix);
};

}  // namespace Gameplay::Player::MixAnimal
