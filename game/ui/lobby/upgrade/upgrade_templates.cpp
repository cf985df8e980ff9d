/*
 * Builds the upgrade popup and the home screen's upgrade button as object trees and connects their
 * components. BuildPopup has to run first, because BuildOpenButton takes the three row references
 * from the finished popup. The rows come from one template and differ in component type, name and
 * icon. Both the popup and the notification dot start inactive.
 */
#include "game/ui/lobby/upgrade/upgrade_templates.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "game/ui/fight/ui_elements.h"
#include "game/ui/lobby/templates/template_elements.h"
#include "game/ui/lobby/upgrade/upgrade_damage_button.h"
#include "game/ui/lobby/upgrade/upgrade_speed_button.h"

namespace UI::Popup::UpgradeStatus {

namespace {

using engine::Ref;
using engine::Transform;
using namespace UI::Templates;
using UpgradeButton::UpgradeHealthButton;
using UI::Screen::Elements::Fill;
using UI::Screen::Elements::Place;

// A buy button with its currency icon, price text and grey effect.
Ref<engine::Button> BuyButton(const std::string& name, const Ref<Transform>& parent, const TemplateSprites& sprites,
                              const char* icon, Ref<engine::Text>& price, Ref<engine::UIEffect>& effect) {
  // The icon and the price text become children of the button, while the grey effect sits on the
  // button's own object. `price` and `effect` are outputs, through which the caller gets the two
  // parts it must keep besides the button.
  auto button = ButtonElement(name, parent, sprites, "btn_green");
  const auto at = button->owner().transformRef();
  ImageElement("Icon", at, sprites, icon);
  price = TextElement("Price", at);
  effect = button->owner().AddComponent<engine::UIEffect>();
  return button;
}

// `Row` chooses the component and with it the profile level, table columns and bonus. The result
// is returned as the health row type, the common base, so the popup can hold all three rows alike.
template <class Row>
Ref<UpgradeHealthButton> StatRow(const std::string& stat, const char* icon, const Ref<Transform>& parent,
                                 const TemplateSprites& sprites, const Ref<UpgradeStatusPopup>& popup) {
  auto root = ImageElement(stat + "Row", parent, sprites, "panel_stat");
  // The row gets a size but no position here; the layout group of its parent arranges it.
  root->owner().transformRef().As<engine::RectTransform>()->set_sizeDelta({900.0f, 300.0f});
  const auto at = root->owner().transformRef();
  Place(ImageElement("StatIcon", at, sprites, icon)->gameObject(), {0.08f, 0.5f}, {120.0f, 120.0f});
  auto row = root->owner().AddComponent<Row>();
  row->currentValueTxt = TextElement("CurrentValue", at);
  Place(row->currentValueTxt->gameObject(), {0.32f, 0.65f}, {320.0f, 60.0f});
  row->upgradeToLevelTxt = TextElement("UpgradeToLevel", at);
  Place(row->upgradeToLevelTxt->gameObject(), {0.32f, 0.35f}, {320.0f, 60.0f});
  // The price text and the effect land directly in the row's fields, where UpdateVisualByStatus
  // and CheckIfAllButtonCanBuy use them.
  row->spendCoinButton = BuyButton("SpendCoin", at, sprites, "ic_coin", row->coinCostAmount, row->spendCoinButtonEffect);
  Place(row->spendCoinButton->gameObject(), {0.65f, 0.5f}, {200.0f, 120.0f});
  row->spendDiamondButton =
      BuyButton("SpendDiamond", at, sprites, "ic_diamond", row->diamondCostAmount, row->spendDiamondButtonEffect);
  Place(row->spendDiamondButton->gameObject(), {0.88f, 0.5f}, {200.0f, 120.0f});
  // The way back to the popup: after a purchase the row uses it to have all the rows re-greyed.
  row->upgradeStatusPopup = popup;
  return row;
}

}  // namespace

Ref<UpgradeStatusPopup> UpgradeTemplates::BuildPopup(const Ref<Transform>& parent) {
  const TemplateSprites sprites;
  auto root = Element("UpgradeStatusPopup", parent, {1080.0f, 1920.0f});
  auto popup = root->AddComponent<UpgradeStatusPopup>();
  const auto at = root->transformRef();
  // Over the whole screen: what is under the popup cannot be pressed.
  Fill(ImageElement("Background", at, sprites, "popup_bg")->gameObject());

  auto counter = ImageElement("Coins", at, sprites, "ic_coin");
  Place(counter->gameObject(), {0.5f, 0.85f}, {300.0f, 100.0f});
  // The counter component sits on the coin image's object, with its amount text as a child. The
  // popup needs this reference to pay an ad's reward, as OnEarnReward returns at once without it.
  popup->coinArchivedUI = counter->owner().AddComponent<UI::Currency::CoinArchivedUI>();
  popup->coinArchivedUI->moneyAmountTxt = TextElement("Amount", counter->owner().transformRef());

  popup->watchAdsToGetCoinBtn = ButtonElement("WatchAdsToGetCoin", at, sprites, "btn_ads");
  Place(popup->watchAdsToGetCoinBtn->gameObject(), {0.5f, 0.12f}, {500.0f, 140.0f});
  // The caption gets no wording here; the popup's Awake writes "Get +300" from CoinsPerAd.
  popup->watchAdsToGetCoinTxt = TextElement("Text", popup->watchAdsToGetCoinBtn->owner().transformRef());
  popup->closeBtn = ButtonElement("Close", at, sprites, "btn_close");
  Place(popup->closeBtn->gameObject(), {0.9f, 0.9f}, {120.0f, 120.0f});

  auto rows = Element("Rows", at, {900.0f, 1200.0f});
  // Three rows of 300 need 900 in height, which fits within the 1000 given here.
  Place(rows, {0.5f, 0.5f}, {900.0f, 1000.0f});
  rows->AddComponent<engine::VerticalLayoutGroup>();
  const auto rowsAt = rows->transformRef();
  // The order of these calls is the order of the rows under the layout group: health, damage,
  // speed.
  popup->upgradeHealthButton = StatRow<UpgradeHealthButton>("Health", "ic_hp", rowsAt, sprites, popup);
  popup->upgradeDamageButton = StatRow<UpgradeButton::UpgradeDamageButton>("Damage", "ic_attack", rowsAt, sprites, popup);
  popup->upgradeSpeedButton = StatRow<UpgradeButton::UpgradeSpeedButton>("Speed", "ic_speed", rowsAt, sprites, popup);
  // Hidden only once everything is connected. Showing the popup later enables the rows, and their
  // OnEnable refreshes texts, prices and greying.
  root->SetActive(false);
  return popup;
}

// `popup` must be a popup that BuildPopup has finished: it is dereferenced without a test, and its
// row fields are copied as they are at this moment.
Ref<OpenUpgradeStatusButton> UpgradeTemplates::BuildOpenButton(const Ref<Transform>& parent,
                                                               const Ref<UpgradeStatusPopup>& popup) {
  const TemplateSprites sprites;
  auto button = ButtonElement("OpenUpgradeStatusButton", parent, sprites, "btn_upgrade");
  auto opener = button->owner().AddComponent<OpenUpgradeStatusButton>();
  opener->openBtn = button;
  // These refer to the popup's own rows, so the home button and the popup judge price and level by
  // the same objects.
  opener->upgradeHealthButton = popup->upgradeHealthButton;
  opener->upgradeDamageButton = popup->upgradeDamageButton;
  opener->upgradeSpeedButton = popup->upgradeSpeedButton;
  opener->notiIconObj = ImageElement("Noti", button->owner().transformRef(), sprites, "noti")->gameObject();
  // The dot stays off until the opener's own check decides about it.
  opener->notiIconObj->SetActive(false);
  return opener;
}

}  // namespace UI::Popup::UpgradeStatus
