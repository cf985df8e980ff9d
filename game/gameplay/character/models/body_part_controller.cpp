/*
 * Looks up part models by animal and kind and switches them on or off to follow the saved profile.
 * Showing is immediate, while a swap or removal runs as a coroutine that plays "_In", waits, hides
 * the old model and brings in the next one. Lookups may come back empty, and the change animation
 * is skipped when its player is not set, so the models still switch without it.
 */
#include "game/gameplay/character/models/body_part_controller.h"

#include "game/data/common_data.h"
#include "game/data/user_local_data.h"

namespace Gameplay::Player::MixAnimal {

namespace {

using CommonData::ConstBodyPartNameFromBlueprint;
using Data::UserLocalData;

// Accepts an empty reference, so the result of FindModel can be passed straight in.
void Show(const engine::Ref<engine::GameObject>& model, bool shown) {
  if (model) model->SetActive(shown);
}

bool IsWing(const std::string& kind) { return kind == ConstBodyPartNameFromBlueprint::Wing; }
bool IsTail(const std::string& kind) { return kind == ConstBodyPartNameFromBlueprint::Tail; }

}  // namespace

engine::Ref<engine::GameObject> BodyPartController::FindModel(const std::string& animalName,
                                                              const std::string& bodyPartName) const {
  for (const auto& part : bodyParts) {
    if (part.Matches(animalName, bodyPartName)) return part.bodyPartObj;
  }
  return {};
}

void BodyPartController::ShowBodyPart() {
  for (const auto& worn : UserLocalData::Instance().CurrentBodyParts) {
    Show(FindModel(worn.Animal, worn.BodyPart), true);
  }
}

// Joins kind and suffix into the name to play, so "Wing" and "_In" play "Wing_In" on the wing's
// clip player. Kinds other than wing and tail go to the lobby state machine.
void BodyPartController::PlayChange(const std::string& kind, const char* suffix) {
  const std::string name = kind + suffix;
  if (IsWing(kind)) {
    if (wingAnimation) wingAnimation->Play(name);
  } else if (IsTail(kind)) {
    if (tailAnimation) tailAnimation->Play(name);
  } else if (lobbyChangeBodyPartController) {
    lobbyChangeBodyPartController->Play(name);
  }
}

void BodyPartController::ChangeBodyPart(const std::string& animalName, const std::string& bodyPartName) {
  const auto target = FindModel(animalName, bodyPartName);
  if (!target) return;

  // Read before any wait, so this is still the part worn before the caller updates the profile.
  const auto& wornParts = UserLocalData::Instance().CurrentBodyParts;
  for (const auto& worn : wornParts) {
    if (worn.BodyPart != bodyPartName) continue;
    const auto wornModel = FindModel(worn.Animal, worn.BodyPart);
    // The target stays hidden too, otherwise it would show together with a part that cannot be
    // switched off.
    if (!wornModel) return;
    StartCoroutine(SwapRoutine(bodyPartName, wornModel, target));
    return;
  }

  // A wing or tail put on for the first time comes out at once.
  if (IsTail(bodyPartName)) {
    // Only the scale of the tails' holder is set here, with no clip; the child count is checked
    // because GetChild(0) needs a child.
    if (tailAnimation && tailAnimation->transform().childCount() > 0) {
      tailAnimation->transform().GetChild(0)->set_localScale(glm::vec3(1.0f));
    }
  } else {
    PlayChange(bodyPartName, "_Out");
  }
  Show(target, true);
}

// Takes its arguments by value: the coroutine outlives the call, and references to the caller's
// strings could dangle after the wait.
engine::Routine BodyPartController::SwapRoutine(std::string kind, engine::Ref<engine::GameObject> wornModel,
                                                engine::Ref<engine::GameObject> target) {
  PlayChange(kind, "_In");
  co_await engine::WaitForSeconds(ChangeSeconds);
  // The models switch only after the wait, so the old part stays visible while its "_In" plays.
  Show(wornModel, false);
  PlayChange(kind, "_Out");
  Show(target, true);
}

void BodyPartController::HideBodyPart(const std::string& bodyPartName) {
  StartCoroutine(HideRoutine(bodyPartName));
}

engine::Routine BodyPartController::HideRoutine(std::string kind) {
  // The profile is read again after each wait: the caller takes the part off right after the
  // call, and a slot other than wing and tail then holds the plain part in the same place.
  for (std::size_t index = 0; index < UserLocalData::Instance().CurrentBodyParts.size(); ++index) {
    const auto worn = UserLocalData::Instance().CurrentBodyParts[index];
    if (worn.BodyPart != kind) continue;
    // Looked up before the wait, because afterwards the profile may no longer name this part.
    const auto wornModel = FindModel(worn.Animal, kind);
    PlayChange(kind, "_In");
    co_await engine::WaitForSeconds(ChangeSeconds);
    Show(wornModel, false);
    if (IsWing(kind) || IsTail(kind)) co_return;
    PlayChange(kind, "_Out");
    // The loop then moves to the next index, so the plain part now standing at this one is not
    // taken off in its turn. If the plain part was the worn one, it is hidden and shown again.
    Show(FindModel(CommonData::MiscParam::HumanAnimal, kind), true);
  }
}

void BodyPartController::AssignBodyPartList(std::vector<BodyPart> bodyPartList) {
  bodyParts = std::move(bodyPartList);
}

void BodyPartController::RemapReferences(const engine::ReferenceMap& map) {
  // The references inside the list elements need remapping as well as the direct fields.
  for (auto& part : bodyParts) map.Remap(part.bodyPartObj);
  map.Remap(lobbyChangeBodyPartController);
  map.Remap(wingAnimation);
  map.Remap(tailAnimation);
}

}  // namespace Gameplay::Player::MixAnimal
