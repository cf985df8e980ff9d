/*
 * Builds the home screen's object tree in code: the money bar, the buttons leading to other
 * screens, the tutorial shortcut and the battle button. Each feature's own template makes its
 * button, and this code places it and wires the references that cross between them. The result is
 * handed back hidden, together with the screen component and the trophy road button.
 */
#include "game/ui/lobby/home/home_templates.h"

#include "game/ui/fight/searching_opponent/searching_opponent_templates.h"
#include "game/ui/fight/ui_elements.h"
#include "game/ui/lobby/animal_mix/animal_mix_templates.h"
#include "game/ui/lobby/currency/coin_archived_ui.h"
#include "game/ui/lobby/currency/diamond_archived_ui.h"
#include "game/ui/lobby/popup/open_setting_button.h"
#include "game/ui/lobby/sword_collection/sword_collection_templates.h"
#include "game/ui/lobby/templates/template_elements.h"
#include "game/ui/lobby/trophy_road/trophy_road_templates.h"
#include "game/ui/lobby/tutorial/to_animal_mix_screen_button.h"
#include "game/ui/lobby/upgrade/upgrade_templates.h"

namespace UI::Screen::Home {

namespace {

using engine::Ref;
using engine::Transform;
using namespace UI::Templates;
using UI::Screen::Elements::Place;

// One currency panel with icon and amount. The Counter type decides which saved balance is shown,
// and `across` is the panel's horizontal place in the bar.
template <class Counter>
void CounterElement(const char* name, const char* icon, const Ref<Transform>& parent, const TemplateSprites& sprites,
                    float across) {
  auto panel = ImageElement(name, parent, sprites, "panel_currency");
  Place(panel->gameObject(), {across, 0.5f}, {320.0f, 120.0f});
  ImageElement("Icon", panel->owner().transformRef(), sprites, icon);
  // The counter sits on the panel and writes into this text; without the assignment it would have
  // nothing to show.
  panel->owner().AddComponent<Counter>()->moneyAmountTxt = TextElement("Amount", panel->owner().transformRef());
}

}  // namespace

HomeTemplates::Home HomeTemplates::BuildScreen(const Ref<Transform>& parent,
                                               const Ref<UI::Popup::UpgradeStatus::UpgradeStatusPopup>& upgradePopup) {
  const TemplateSprites sprites;
  auto root = Element("HomeScreen", parent, {1080.0f, 1920.0f});
  Home home;
  home.screen = root->AddComponent<HomeScreen>();
  const auto at = root->transformRef();
  // The money bar, which the battle button hides while the search runs.
  auto money = Element("MoneyLayer", at, {1080.0f, 200.0f});
  Place(money, {0.5f, 0.95f}, {1080.0f, 200.0f});
  // The places 0.3 and 0.7 lie evenly around the middle of the bar. At 1080 wide the centres are
  // 432 apart, which leaves 112 between two panels of 320.
  CounterElement<UI::Currency::CoinArchivedUI>("Coins", "ic_coin", money->transformRef(), sprites, 0.3f);
  CounterElement<UI::Currency::DiamondArchivedUI>("Diamonds", "ic_diamond", money->transformRef(), sprites, 0.7f);

  // The lobby's screens down the left edge, the trophy road across the top, the model between.
  constexpr glm::vec2 kSideButton{180.0f, 180.0f};
  // The side buttons step down by 0.1 of the height: 192 on a screen of 1920, so buttons 180 high
  // keep a gap of 12.
  Place(AnimalMix::AnimalMixTemplates::BuildOpenButton(at)->gameObject(), {0.1f, 0.6f}, kSideButton);
  Place(SwordCollection::SwordCollectionTemplates::BuildOpenButton(at)->gameObject(), {0.1f, 0.5f}, kSideButton);
  Place(UI::Popup::UpgradeStatus::UpgradeTemplates::BuildOpenButton(at, upgradePopup)->gameObject(), {0.1f, 0.4f},
        kSideButton);
  // Kept in the result so that the caller can reach the button after the build.
  home.trophyRoadButton = TrophyRoad::TrophyRoadTemplates::BuildButton(at);
  Place(home.trophyRoadButton->gameObject(), {0.5f, 0.82f}, {800.0f, 200.0f});
  auto setting = ButtonElement("OpenSettingButton", at, sprites, "btn_setting");
  Place(setting->gameObject(), {0.9f, 0.82f}, {140.0f, 140.0f});
  setting->owner().AddComponent<UI::Popup::Setting::OpenSettingButton>()->settingBtn = setting;

  auto shortcut = ButtonElement("ToAnimalMixScreenButton", at, sprites, "btn_tutorial_animal_mix");
  Place(shortcut->gameObject(), {0.9f, 0.6f}, kSideButton);
  // The screen keeps this component because EnableFunc switches its object on and off according to
  // the profile.
  home.screen->toAnimalMixScreenButton =
      shortcut->owner().AddComponent<Tutorial::TutorialToAnimalMixScreen::ToAnimalMixScreenButton>();
  home.screen->toAnimalMixScreenButton->openBtn = shortcut;
  // Starts hidden; only EnableFunc brings it up.
  shortcut->owner().SetActive(false);

  // Takes the money bar built above, so the bar has to exist before this call.
  SearchingOpponent::SearchingOpponentTemplates::BuildButton(at, money);
  root->SetActive(false);
  return home;
}

}  // namespace UI::Screen::Home
