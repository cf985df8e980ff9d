/*
 * Turns a click on the button, bound once at start, into a change of screens through the UI
 * manager: the home screen is closed first, then the animal-mix screen is opened.
 */
#include "game/ui/lobby/tutorial/to_animal_mix_screen_button.h"

#include "game/core/ui_manager.h"
#include "game/data/common_data.h"
#include "game/ui/lobby/popup/bind_click.h"

namespace Tutorial::TutorialToAnimalMixScreen {

void ToAnimalMixScreenButton::Start() { UI::Popup::BindClick(openBtn, *this, [this] { OnOpenBtn(); }); }

void ToAnimalMixScreenButton::OnOpenBtn() {
  auto ui = Manager::UIManager::Instance();
  ui->CloseUI(CommonData::ConstUiName::HomeScreen);
  ui->OpenUI(CommonData::ConstUiName::AnimalMixScreen);
}

}  // namespace Tutorial::TutorialToAnimalMixScreen
