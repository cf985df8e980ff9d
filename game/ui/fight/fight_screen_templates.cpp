/*
 * Builds the fight screens under one parent and lists them for registration. The build order
 * matters at one point: the victory screen takes the ranking board of the in-fight screen, which
 * must therefore exist first.
 */
#include "game/ui/fight/fight_screen_templates.h"

#include "game/ui/fight/in_fight_screen_template.h"
#include "game/ui/fight/loading/loading_to_lobby_screen_template.h"
#include "game/ui/fight/revive/revive_screen_template.h"
#include "game/ui/fight/searching_opponent/searching_opponent_templates.h"
#include "game/ui/fight/start_fight_prepare_screen_template.h"
#include "game/ui/fight/ui_character_control_screen_template.h"
#include "game/ui/fight/victory/victory_screen_template.h"

namespace UI::Screen {

// The lobby panel goes to two screens, the in-fight one and the one loading back to the lobby; an
// empty reference is passed on as it is.
FightScreens FightScreens::Build(const engine::Ref<engine::Transform>& parent,
                                 const engine::Ref<AnimalMix::FighterStatusUI>& fighterStatusUI) {
  FightScreens screens;
  screens.searchingOpponent = SearchingOpponent::SearchingOpponentTemplates::BuildScreen(parent);
  screens.inFight = InFight::InFightScreenTemplate::Build(parent, fighterStatusUI);
  screens.startFightPrepare = TextDisplay::StartFightPrepareScreenTemplate::Build(parent);
  screens.characterControl = InFight::UICharacterControlScreenTemplate::Build(parent);
  screens.revive = Revive::ReviveScreenTemplate::Build(parent);
  screens.loadingToLobby = Loading::LoadingToLobbyScreenTemplate::Build(parent, fighterStatusUI);
  screens.victory = Victory::VictoryScreenTemplate::Build(parent, screens.inFight->boardRankingContainer);
  return screens;
}

// A screen added to the struct must be added here as well, or the list will lack it.
std::vector<engine::Ref<UI::UIBase>> FightScreens::List() const {
  return {searchingOpponent, inFight, startFightPrepare, characterControl, revive, loadingToLobby, victory};
}

}  // namespace UI::Screen
