/*
 * Assembles the text layer of a fight as a tree of objects under a given parent and returns its
 * screen component with the references filled in. One template makes both pools of floating
 * numbers and a separate builder makes the kill banners; each stores its hidden children in the
 * list of the container it has just added. The root is switched off last, once every reference is
 * set.
 */
#include "game/ui/fight/start_fight_prepare_screen_template.h"

#include <array>
#include <string>

#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::TextDisplay {
namespace {

using namespace UI::Screen::Elements;
using engine::Ref;
using engine::Transform;

// The banners of the second, third, fourth and fifth kill of a spree; later kills repeat the last.
constexpr std::array<const char*, 4> kKillBanners = {"DOUBLE KILL", "TRIPLE KILL", "QUADRUPLE KILL", "RAMPAGE"};

// Pool must offer a showThenDisappearTxtList that takes rectangles. With 8 floating texts the
// slots of "DamageTxt" are named "DamageTxt0" to "DamageTxt7".
template <class Pool>
Ref<Pool> BuildPool(const std::string& name, const Ref<Transform>& parent) {
  auto object = Element(name, parent);
  Fill(object);
  auto pool = object->AddComponent<Pool>();
  for (int i = 0; i < StartFightPrepareScreenTemplate::FloatingTexts; ++i) {
    auto slot = Element(name + std::to_string(i), object->transformRef());
    Label("Txt", slot->transformRef());
    slot->SetActive(false);
    pool->showThenDisappearTxtList.push_back(slot->transformRef().As<engine::RectTransform>());
  }
  return pool;
}

// The push order is the streak order, because StatusTxtContainer picks a banner by index: the
// second kill takes index 0, "DOUBLE KILL", and the fifth takes index 3, "RAMPAGE".
Ref<UI::TextDisplay::StatusTxtContainer> BuildBanners(const Ref<Transform>& parent) {
  auto object = Element("StatusTxt", parent);
  Place(object, {0.5f, 0.7f}, {800.0f, 120.0f});
  auto banners = object->AddComponent<UI::TextDisplay::StatusTxtContainer>();
  for (const char* text : kKillBanners) {
    auto banner = Element(text, object->transformRef());
    Label("Txt", banner->transformRef(), text);
    banner->SetActive(false);
    banners->killStatus.push_back(banner->transformRef().As<engine::RectTransform>());
  }
  return banners;
}

}  // namespace

Ref<StartFightPrepareScreen> StartFightPrepareScreenTemplate::Build(const Ref<Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::StartFightPrepareScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<StartFightPrepareScreen>();
  const auto at = root->transformRef();
  screen->instructTxt = Label("InstructTxt", at);
  screen->instructTxt->set_fontSize(120.0f);
  Place(screen->instructTxt->gameObject(), {0.5f, 0.6f}, {900.0f, 200.0f});
  screen->instructTxt->owner().SetActive(false);
  screen->damageTxtContainer = BuildPool<DamageTxtContainer>("DamageTxt", at);
  screen->healthTxtContainer = BuildPool<HealthTxtContainer>("HealthTxt", at);
  screen->statusTxtContainer = BuildBanners(at);
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::TextDisplay
