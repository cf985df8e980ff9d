/*
 * Equips a card object with a container and the seven hidden children it switches between. Both
 * public functions go through one function template, so the two kinds of card get the same layout.
 */
#include "game/ui/lobby/collection/item_button_container_templates.h"

#include "engine/ui/rect_transform.h"

namespace UI::Screen::AnimalMix::Item {

namespace {

// Works for any container type that has the seven public object fields.
template <class Container>
engine::Ref<Container> AddContainer(engine::GameObject& card) {
  auto container = card.AddComponent<Container>();
  auto action = [&card](const char* name) {
    auto object = engine::GameObject::CreateWith<engine::RectTransform>(name, card.transformRef());
    // At the foot of the card, over its pictures.
    auto rect = object->transformRef().As<engine::RectTransform>();
    // Both anchors are the same point, half way across and 15% up the card, so all seven objects
    // share one spot; that works because at most one is shown at a time.
    rect->set_anchorMin({0.5f, 0.15f});
    rect->set_anchorMax({0.5f, 0.15f});
    rect->set_sizeDelta({260.0f, 100.0f});
    object->SetActive(false);
    return object;
  };
  container->equipObj = action("EquipObj");
  container->ownedObj = action("OwnedObj");
  container->adsObj = action("AdsObj");
  container->coinObj = action("CoinObj");
  container->diamondObj = action("DiamondObj");
  container->unlockByKillObj = action("UnlockByKillObj");
  container->rankObj = action("RankObj");
  return container;
}

}  // namespace

engine::Ref<BodyPartItemButtonContainer> ItemButtonContainerTemplates::AddBodyPart(engine::GameObject& card) {
  return AddContainer<BodyPartItemButtonContainer>(card);
}

engine::Ref<SwordCollection::Item::SwordItemButtonContainer> ItemButtonContainerTemplates::AddSword(
    engine::GameObject& card) {
  return AddContainer<SwordCollection::Item::SwordItemButtonContainer>(card);
}

}  // namespace UI::Screen::AnimalMix::Item
