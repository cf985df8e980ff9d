/*
 * Assembles the fight HUD in code: one root object with the clock, kill counter, level bar and
 * ranking board as its children. Each helper creates and places an object, adds its component,
 * fills in that component's references and returns it for the screen to keep.
 */
#include "game/ui/fight/in_fight_screen_template.h"

#include <string>

#include "game/data/common_data.h"
#include "game/ui/fight/ui_elements.h"

namespace UI::Screen::InFight {
namespace {

using namespace UI::Screen::Elements;
using engine::Ref;
using engine::Transform;

Ref<CountDownTxt> BuildClock(const Ref<Transform>& parent) {
  auto object = Element("CountDown", parent);
  Place(object, {0.5f, 0.95f}, {300.0f, 100.0f});
  auto clock = object->AddComponent<CountDownTxt>();
  // The time sits in a child container so that the clock can hide its text without disabling its
  // own object, which would pause the countdown and close the start-fight screen through
  // OnDisable.
  clock->containerObj = Element("Container", object->transformRef());
  // The same text the clock writes for its starting value of 60.
  clock->countDownTxt = Label("Time", clock->containerObj->transformRef(), "01:00");
  clock->containerObj->SetActive(false);
  return clock;
}

Ref<KillCountTxt> BuildKillCount(const Ref<Transform>& parent) {
  auto object = Element("KillCount", parent);
  Place(object, {0.85f, 0.95f}, {300.0f, 80.0f});
  auto kills = object->AddComponent<KillCountTxt>();
  kills->killCountTxt = Label("Text", object->transformRef(), "KILLED: 0");
  return kills;
}

Ref<InGameLevelBar> BuildLevelBar(const Ref<Transform>& parent) {
  auto object = Element("LevelBar", parent);
  Place(object, {0.5f, 0.9f}, {600.0f, 40.0f});
  auto bar = object->AddComponent<InGameLevelBar>();
  Picture("Background", object->transformRef());
  bar->progressImage = FilledBar("Progress", object->transformRef());
  bar->levelTxt = Label("Level", object->transformRef(), "Level 1");
  return bar;
}

Ref<BoardRanking::BoardRankingContainer> BuildBoard(const Ref<Transform>& parent) {
  auto object = Element("BoardRanking", parent);
  Place(object, {0.15f, 0.85f}, {320.0f, 300.0f});
  auto board = object->AddComponent<BoardRanking::BoardRankingContainer>();
  // Rows are pushed in the order they are made, which gives the top-first order that the board's
  // search relies on.
  for (int i = 0; i < InFightScreenTemplate::BoardRows; ++i) {
    auto rowObject = Element("Row" + std::to_string(i + 1), object->transformRef());
    auto row = rowObject->AddComponent<BoardRanking::BoardRankingChild>();
    row->nameTxt = Label("Name", rowObject->transformRef());
    row->pointTxt = Label("Point", rowObject->transformRef());
    board->boardRankingChildren.push_back(row);
  }
  return board;
}

}  // namespace

Ref<InFightScreen> InFightScreenTemplate::Build(const Ref<Transform>& parent,
                                                const Ref<UI::Screen::AnimalMix::FighterStatusUI>& fighterStatusUI) {
  // Named so that it lives until the function returns; a temporary would end on this line, before
  // anything is built.
  engine::ConstructionScope scope;
  auto root = Element(CommonData::ConstUiName::InFightScreen, parent);
  Fill(root);
  auto screen = root->AddComponent<InFightScreen>();
  const auto at = root->transformRef();
  screen->countDownTxt = BuildClock(at);
  screen->killCountTxt = BuildKillCount(at);
  screen->inGameLevelBar = BuildLevelBar(at);
  screen->boardRankingContainer = BuildBoard(at);
  // May be empty; the screen checks it before hiding the panel.
  screen->fighterStatusUI = fighterStatusUI;
  // Comes last, once the parts are attached and the references set, so the caller receives a
  // complete but hidden screen.
  root->SetActive(false);
  return screen;
}

}  // namespace UI::Screen::InFight
