/*
 * Builds three popups from code alone. Each builder opens a construction scope, makes a
 * full-screen root with a backdrop, adds the popup component, stores the controls in its fields
 * and hides the root before returning. The click handlers are not bound here: the popup components
 * do that themselves from the fields filled in here, so a control that is not stored gets no
 * handler.
 */
#include "game/ui/lobby/popup/popup_templates.h"

#include <memory>
#include <string>

#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Popup {

namespace {

using namespace UI::Screen::Elements;
using engine::Ref;

// Each call makes a new 96 by 96 sprite, so two calls with one name give two separate objects.
engine::SpritePtr Placeholder(const std::string& name) {
  return std::make_shared<const engine::Sprite>(engine::Sprite{name, "Popup", 96.0f, 96.0f});
}

// The parts of one settings row, handed back together so the builder can copy them into the
// popup's separate fields.
struct Switch {
  Ref<engine::Button> button;
  Ref<engine::GameObject> onImg;
  Ref<engine::GameObject> nopeImg;
};

// All names derive from `name`: "Music" gives the objects MusicBtn, MusicOnImg and MusicNopeImg
// and the sprites ic_Music_on and ic_Music_nope. Both pictures are left active;
// SettingPopup::PrepareSettingToRightValue later shows the one that matches the profile.
Switch MakeSwitch(const std::string& name, const Ref<engine::Transform>& parent, float height) {
  Switch made;
  made.button = CaptionButton(name + "Btn", parent, name);
  Place(made.button->gameObject(), {0.5f, height}, {600.0f, 140.0f});
  const auto at = made.button->owner().transformRef();
  made.onImg = Picture(name + "OnImg", at, Placeholder("ic_" + name + "_on"))->gameObject();
  made.nopeImg = Picture(name + "NopeImg", at, Placeholder("ic_" + name + "_nope"))->gameObject();
  return made;
}

// The popup's root over the whole screen, with a dimmed backdrop.
Ref<engine::GameObject> PopupRoot(const std::string& name, const Ref<engine::Transform>& parent) {
  auto root = Element(name, parent);
  Fill(root);
  // Created before any other child, so the controls added later are drawn over it.
  Fill(Picture("Backdrop", root->transformRef(), Placeholder("bg_popup"))->gameObject());
  return root;
}

}  // namespace

Ref<Setting::SettingPopup> PopupTemplates::BuildSettingPopup(const Ref<engine::Transform>& parent) {
  // Lives until the function returns, so the references are set and the root is hidden before the
  // scope closes.
  engine::ConstructionScope scope;
  // The name is the same constant that OpenSettingButton passes to OpenUI.
  auto root = PopupRoot(CommonData::ConstUiName::SettingPopup, parent);
  auto popup = root->AddComponent<Setting::SettingPopup>();
  const auto at = root->transformRef();
  const Switch music = MakeSwitch("Music", at, 0.65f);
  const Switch sound = MakeSwitch("Sound", at, 0.5f);
  const Switch vibration = MakeSwitch("Vibr", at, 0.35f);
  popup->musicBtn = music.button;
  popup->musicOnImg = music.onImg;
  popup->musicNopeImg = music.nopeImg;
  popup->soundBtn = sound.button;
  popup->soundOnImg = sound.onImg;
  popup->soundNopeImg = sound.nopeImg;
  popup->vibrBtn = vibration.button;
  popup->vibrOnImg = vibration.onImg;
  popup->vibrNopeImg = vibration.nopeImg;
  popup->closeBtn = CaptionButton("CloseBtn", at, "X");
  Place(popup->closeBtn->gameObject(), {0.85f, 0.8f}, {120.0f, 120.0f});
  root->SetActive(false);
  return popup;
}

Ref<RateUsPopup> PopupTemplates::BuildRateUsPopup(const Ref<engine::Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = PopupRoot("RateUsPopup", parent);
  auto popup = root->AddComponent<RateUsPopup>();
  const auto at = root->transformRef();
  // Set before the loop, which gives the unlit sprite to each star; RateUsPopup::Start then lights
  // the default ones.
  popup->starActiveSpt = Placeholder("star_active");
  popup->starDeActiveSpt = Placeholder("star_deactive");
  // The centres run 0.2, 0.35, 0.5, 0.65 and 0.8, so the row is centred on 0.5. Another star count
  // would need a new start or step.
  for (int i = 0; i < RateUsPopup::MaxRateStar; ++i) {
    auto star = Picture("Star" + std::to_string(i + 1), at, popup->starDeActiveSpt);
    Place(star->gameObject(), {0.2f + 0.15f * static_cast<float>(i), 0.55f}, {120.0f, 120.0f});
    // Both lists grow in the same pass, so one index means the same star in each; the popup's
    // handlers rely on that.
    popup->starListImg.push_back(star);
    // The button sits on the star picture's own object, so the picture needs no separate button
    // object.
    popup->starListBtn.push_back(star->owner().AddComponent<engine::Button>());
  }
  popup->rateBtn = CaptionButton("RateBtn", at, "RATE");
  Place(popup->rateBtn->gameObject(), {0.5f, 0.35f}, {400.0f, 140.0f});
  popup->notNowBtn = CaptionButton("NotNowBtn", at, "NOT NOW");
  Place(popup->notNowBtn->gameObject(), {0.5f, 0.22f}, {400.0f, 100.0f});
  root->SetActive(false);
  return popup;
}

Ref<InternetConnectionPopup> PopupTemplates::BuildInternetConnectionPopup(const Ref<engine::Transform>& parent) {
  engine::ConstructionScope scope;
  auto root = PopupRoot("InternetConnectionPopup", parent);
  auto popup = root->AddComponent<InternetConnectionPopup>();
  const auto at = root->transformRef();
  // The message is not stored on the popup, which keeps only its two buttons.
  Place(Label("Message", at, "NO INTERNET CONNECTION")->gameObject(), {0.5f, 0.6f}, {800.0f, 160.0f});
  popup->reloadBtn = CaptionButton("ReloadBtn", at, "RETRY");
  Place(popup->reloadBtn->gameObject(), {0.5f, 0.4f}, {400.0f, 140.0f});
  popup->closeBtn = CaptionButton("CloseBtn", at, "X");
  Place(popup->closeBtn->gameObject(), {0.85f, 0.75f}, {120.0f, 120.0f});
  root->SetActive(false);
  return popup;
}

}  // namespace UI::Popup
