#pragma once

#include "engine/core/engine.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "game/ui/lobby/templates/template_elements.h"

namespace UI::Templates {

// The action objects of a collection card, as the body-part and sword card templates make them.

// `object` drawn as a button carrying `Button`; its click is bound on the card unless the button
// hooks its own.
template <class Button>
engine::Ref<Button> CardActionButton(const engine::Ref<engine::GameObject>& object, const TemplateSprites& sprites,
                                     const char* sprite, bool bindClick = true) {
  auto click = MakeButton(*object, sprites, sprite);
  auto button = object->AddComponent<Button>();
  if (bindClick) click->onClick().template AddPersistentListener<Button>(button, &Button::OnBtnClick);
  return button;
}

// A buy button: the currency's icon and the price label `price` of `Button`.
template <class Button>
engine::Ref<Button> CardPriceButton(const engine::Ref<engine::GameObject>& object, const TemplateSprites& sprites,
                                    const char* sprite, const char* icon, engine::Ref<engine::Text> Button::*price) {
  auto button = CardActionButton<Button>(object, sprites, sprite);
  ImageElement("Icon", object->transformRef(), sprites, icon);
  (*button).*price = TextElement("Price", object->transformRef());
  return button;
}

// A condition that only informs, with its label's text before the card sets it.
template <class Button>
void CardConditionLabel(const engine::Ref<engine::GameObject>& object, const TemplateSprites& sprites,
                        const char* text) {
  ImageElement("Panel", object->transformRef(), sprites, "panel_condition");
  object->AddComponent<Button>()->conditionTxt = TextElement("Condition", object->transformRef(), text);
}

// The list of a collection's cards: a grid of `cardSize` cells, 20 canvas units apart.
inline void CardGrid(engine::GameObject& list, glm::vec2 cardSize) {
  auto grid = list.AddComponent<engine::GridLayoutGroup>();
  grid->set_cellSize(cardSize);
  grid->set_spacing(20.0f);
}

}  // namespace UI::Templates
