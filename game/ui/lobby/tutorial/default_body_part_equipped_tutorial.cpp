/*
 * Lays a live copy of a body-part card over the real one, points the hand at it, and hides the
 * whole tutorial once the copy's button is clicked. CreateFakeBodyPartButton fills the button and
 * container fields from the copy it makes, so the click handler it binds belongs to the copy, not
 * to the real card. DoneTutorial only deactivates the owner; the copy stays parented under it.
 */
#include "game/ui/lobby/tutorial/default_body_part_equipped_tutorial.h"

#include "engine/ui/rect_transform.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace Tutorial::TutorialToAnimalMixScreen {

using UI::Screen::AnimalMix::Item::BodyPartItem;
using UI::Screen::AnimalMix::Item::BodyPartItemButtonContainer;

void DefaultBodyPartEquippedTutorial::CreateFakeBodyPartButton(
    const engine::Ref<BodyPartItem>& bodyPartBtnObj, const Blueprint::BlueprintData::AnimalMixClass& bodyPartOfAnimal,
    const engine::Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI) {
  // Shown first, so the copy starts live and registers like any card: taking it off the topic
  // below then holds (a copy made hidden would register only when first shown, after that).
  owner().SetActive(true);
  auto copyObject = engine::Instantiate(bodyPartBtnObj->gameObject(), owner().transformRef());
  auto& copyTransform = copyObject->transform();
  // World position, because the copy hangs under this object and not under the card's own parent.
  copyTransform.set_position(bodyPartBtnObj->transform().position());
  handTut->transform().set_position(bodyPartBtnObj->transform().position());
  // Has to follow Instantiate: a sibling added later would take the last place and be drawn over
  // the hand.
  handTut->transform().SetAsLastSibling();
  auto cardRect = bodyPartBtnObj->owner().transformRef().As<engine::RectTransform>();
  auto copyRect = copyObject->transformRef().As<engine::RectTransform>();
  if (cardRect && copyRect) copyRect->set_sizeDelta(cardRect->sizeDelta());

  auto copy = copyObject->GetComponent<BodyPartItem>();
  copy->AssignItemData(bodyPartOfAnimal, fighterStatusUI);
  bodyPartItemButtonContainer = copy->GetBodyPartItemButtonContainer();
  bodyPartBtn = bodyPartItemButtonContainer->GetOwnedObj()->GetComponent<engine::Button>();
  // The pair of object and method picks out the copy's container alone, so the real card's
  // container keeps its own registration.
  Utils::Pattern::Observer::Instance().RemoveObserver(
      CommonData::ConstSignalName::EquipBodyPartSignal,
      {bodyPartItemButtonContainer.get(), &BodyPartItemButtonContainer::OnChangeBodyPartSignal});
  UI::Popup::BindClick(bodyPartBtn, *this, [this] { DoneTutorial(); });
}

void DefaultBodyPartEquippedTutorial::DoneTutorial() { owner().SetActive(false); }

void DefaultBodyPartEquippedTutorial::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(handTut);
  map.Remap(bodyPartBtn);
  map.Remap(bodyPartItemButtonContainer);
}

}  // namespace Tutorial::TutorialToAnimalMixScreen
