/*
 * Builds the stat panel as a vertical stack of three rows, where StatRow makes a row and writes
 * its bar and number text back into the panel's fields through reference parameters.
 */
#include "game/ui/lobby/animal_mix/fighter_status_templates.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "game/ui/lobby/templates/template_elements.h"

namespace UI::Screen::AnimalMix {

namespace {

using engine::Ref;
using namespace UI::Templates;

void StatRow(const std::string& stat, const char* icon, const Ref<engine::Transform>& parent,
             const TemplateSprites& sprites, Ref<engine::Image>& bar, Ref<engine::Text>& value) {
  auto row = Element(stat, parent, {600.0f, 80.0f});
  const auto at = row->transformRef();
  ImageElement("Icon", at, sprites, icon);
  ImageElement("BarBg", at, sprites, "bar_bg");
  bar = ImageElement("Bar", at, sprites, "bar_fill");
  // FighterStatusUI shows a stat by setting the fill amount, which needs an image of the Filled
  // type.
  bar->set_type(engine::Image::Type::Filled);
  value = TextElement("Value", at);
}

}  // namespace

Ref<FighterStatusUI> FighterStatusTemplates::BuildPanel(const Ref<engine::Transform>& parent) {
  const TemplateSprites sprites;
  auto root = Element("FighterStatusUI", parent, {640.0f, 300.0f});
  // Stacks the rows in the order they are added below. Three rows of 80 take 240 of the panel's
  // 300 units of height.
  root->AddComponent<engine::VerticalLayoutGroup>();
  auto panel = root->AddComponent<FighterStatusUI>();
  const auto at = root->transformRef();
  StatRow("Health", "ic_hp", at, sprites, panel->hpBar, panel->hpTxt);
  StatRow("Attack", "ic_attack", at, sprites, panel->attackBar, panel->attackTxt);
  StatRow("Speed", "ic_speed", at, sprites, panel->speedBar, panel->speedTxt);
  return panel;
}

}  // namespace UI::Screen::AnimalMix
