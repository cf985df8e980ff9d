#include "game/ui/lobby/upgrade/upgrade_templates.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "game/ui/lobby/templates/template_elements.h"
#include "game/ui/lobby/upgrade/upgrade_damage_button.h"
#include "game/ui/lobby/upgrade/upgrade_speed_button.h"

namespace UI::Popup::UpgradeStatus {

namespace {

using engine::Ref;
using engine::Transform;
using namespace UI::Templates;
using UpgradeButton::UpgradeHealthButton;

// A buy button with its currency icon, price text and grey effect.
Ref<engine::Button> BuyButton(const std::string& name, const Ref<Transform>& parent, const TemplateSprites& sprites,
                              const char* icon, Ref<engine::Text>& price, Ref<engine::UIEffect>& effect) {
  auto button = ButtonElement(name, parent, sprites, "btn_green");
  const auto at = button->owner().transformRef();
  ImageElement("Icon", at, sprites, icon);
  price = TextElement("Price", at);
  effect = button->owner().AddComponent<engine::UIEffect>();
  return button;
}

template <class Row>
Ref<UpgradeHealthButton> StatRow(const std::string& stat, const char* icon, const Ref<Transform>& parent,
                                 const TemplateSprites& sprites, const Ref<UpgradeStatusPopup>& popup) {
  auto root = ImageElement(stat + "Row", parent, sprites, "panel_stat");
  const auto at = root->owner().transformRef();
  ImageElement("StatIcon", at, sprites, icon);
  auto row = root->owner().AddComponent<Row>();
  row->currentValueTxt = TextElement("CurrentValue", at);
  row->upgradeToLevelTxt = TextElement("UpgradeToLevel", at);
  row->spendCoinButton = BuyButton("SpendCoin", at, sprites, "ic_coin", row->coinCostAmount, row->spendCoinButtonEffect);
  row->spendDiamondButton =
      BuyButton("SpendDiamond", at, sprites, "ic_diamond", row->diamondCostAmount, row->spendDiamondButtonEffect);
  row->upgradeStatusPopup = popup;
  return row;
}

}  // namespace

Ref<UpgradeStatusPopup> UpgradeTemplates::BuildPopup(const Ref<Transform>& parent) {
  const TemplateSprites sprites;
  auto root = Element("UpgradeStatusPopup", parent, {1080.0f, 1920.0f});
  auto popup = root->AddComponent<UpgradeStatusPopup>();
  const auto at = root->transformRef();
  ImageElement("Background", at, sprites, "popup_bg");

  auto counter = ImageElement("Coins", at, sprites, "ic_coin");
  popup->coinArchivedUI = counter->owner().AddComponent<UI::Currency::CoinArchivedUI>();
  popup->coinArchivedUI->moneyAmountTxt = TextElement("Amount", counter->owner().transformRef());

  popup->watchAdsToGetCoinBtn = ButtonElement("WatchAdsToGetCoin", at, sprites, "btn_ads");
  popup->watchAdsToGetCoinTxt = TextElement("Text", popup->watchAdsToGetCoinBtn->owner().transformRef());
  popup->closeBtn = ButtonElement("Close", at, sprites, "btn_close");

  auto rows = Element("Rows", at, {900.0f, 1200.0f});
  rows->AddComponent<engine::VerticalLayoutGroup>();
  const auto rowsAt = rows->transformRef();
  popup->upgradeHealthButton = StatRow<UpgradeHealthButton>("Health", "ic_hp", rowsAt, sprites, popup);
  popup->upgradeDamageButton = StatRow<UpgradeButton::UpgradeDamageButton>("Damage", "ic_attack", rowsAt, sprites, popup);
  popup->upgradeSpeedButton = StatRow<UpgradeButton::UpgradeSpeedButton>("Speed", "ic_speed", rowsAt, sprites, popup);
  root->SetActive(false);
  return popup;
}

Ref<OpenUpgradeStatusButton> UpgradeTemplates::BuildOpenButton(const Ref<Transform>& parent,
                                                               const Ref<UpgradeStatusPopup>& popup) {
  const TemplateSprites sprites;
  auto button = ButtonElement("OpenUpgradeStatusButton", parent, sprites, "btn_upgrade");
  auto opener = button->owner().AddComponent<OpenUpgradeStatusButton>();
  opener->openBtn = button;
  opener->upgradeHealthButton = popup->upgradeHealthButton;
  opener->upgradeDamageButton = popup->upgradeDamageButton;
  opener->upgradeSpeedButton = popup->upgradeSpeedButton;
  opener->notiIconObj = ImageElement("Noti", button->owner().transformRef(), sprites, "noti")->gameObject();
  opener->notiIconObj->SetActive(false);
  return opener;
}

}  // namespace UI::Popup::UpgradeStatus
