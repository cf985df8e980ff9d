/*
 * Checks the in-fight ranking board by feeding it name and point updates and reading back the row
 * texts. An update takes the first row from the top whose points are not higher than its own, and
 * that row's old content moves down by one row only. Rows carry their state from one update to the
 * next until the prepare-fight signal clears them, so the order of calls matters in every test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/fight/board_ranking_container.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Screen::InFight::BoardRanking::BoardRankingChild;
using UI::Screen::InFight::BoardRanking::BoardRankingContainer;

// What a row shows: its name text and its points text.
using Shown = std::pair<std::string, std::string>;

class BoardRankingTest : public ::testing::Test {
 protected:
  // The row count is a parameter so that a derived fixture can build a board of another size.
  // Index 0 is the top row.
  explicit BoardRankingTest(int rows = 3) {
    auto object = GameObject::Create("Board");
    board = object->AddComponent<BoardRankingContainer>();
    for (int i = 0; i < rows; ++i) {
      auto rowObject = GameObject::Create("Row" + std::to_string(i), object->transformRef());
      auto row = rowObject->AddComponent<BoardRankingChild>();
      row->nameTxt = GameObject::Create("Name", rowObject->transformRef())->AddComponent<engine::Text>();
      row->pointTxt = GameObject::Create("Point", rowObject->transformRef())->AddComponent<engine::Text>();
      board->boardRankingChildren.push_back(row);
    }
    // Runs a frame so that the components have started before a test uses them.
    runtime.Step();
  }

  std::vector<Shown> Rows() const {
    std::vector<Shown> rows;
    for (const auto& row : board->boardRankingChildren) rows.emplace_back(row->nameTxt->text(), row->pointTxt->text());
    return rows;
  }

  // Declared before the board reference, so it exists when the constructor body creates objects
  // and is destroyed after the reference.
  engine::Runtime runtime;
  Ref<BoardRankingContainer> board;
};

TEST_F(BoardRankingTest, WorkedExampleUpdateByUpdate) {
  struct Update {
    const char* name;
    int point;
    std::vector<Shown> rows;
  };
  // Each entry starts from the rows the previous one left. A with 5 takes the empty top row, whose
  // content moves down as an empty name with "0"; the third row is untouched and stays blank. C
  // with 4 passes A, takes B's row and pushes B to the third.
  const Update updates[] = {
      {"A", 5, {{"A", "5"}, {"", "0"}, {"", ""}}},
      {"B", 3, {{"A", "5"}, {"B", "3"}, {"", "0"}}},
      {"C", 4, {{"A", "5"}, {"C", "4"}, {"B", "3"}}},
      // B jumps to the top: only the row below takes A, C is gone and B stands twice.
      {"B", 6, {{"B", "6"}, {"A", "5"}, {"B", "3"}}},
      // No row has 1 point or fewer.
      {"D", 1, {{"B", "6"}, {"A", "5"}, {"B", "3"}}},
  };
  for (const Update& update : updates) {
    board->UpdateBoardRanking(update.name, update.point);
    EXPECT_EQ(Rows(), update.rows) << "after (" << update.name << ", " << update.point << ")";
  }
}

TEST_F(BoardRankingTest, EqualPointsTakeTheRowAndTheSameNameOnlyUpdatesItsPoints) {
  board->UpdateBoardRanking("A", 5);
  board->UpdateBoardRanking("B", 5);
  EXPECT_EQ(Rows(), (std::vector<Shown>{{"B", "5"}, {"A", "5"}, {"", ""}}));
  // B already holds the row that 7 points reach, so nothing moves down and A stays second.
  board->UpdateBoardRanking("B", 7);
  EXPECT_EQ(Rows(), (std::vector<Shown>{{"B", "7"}, {"A", "5"}, {"", ""}}));
}

TEST_F(BoardRankingTest, PlayersPlaceIsTheFirstRowWithTheProfileName) {
  Data::UserLocalData::Instance().PlayerName = "Hero";
  // -1 means that no row has the profile name; places found count from 1.
  EXPECT_EQ(board->GetPlayerRankIfHave(), -1);
  board->UpdateBoardRanking("A", 5);
  board->UpdateBoardRanking("B", 3);
  board->UpdateBoardRanking("Hero", 1);
  EXPECT_EQ(board->GetPlayerRankIfHave(), 3);
  // A bot named like the player and standing higher is taken for the player.
  board->UpdateBoardRanking("Hero", 6);
  EXPECT_EQ(Rows(), (std::vector<Shown>{{"Hero", "6"}, {"A", "5"}, {"Hero", "1"}}));
  EXPECT_EQ(board->GetPlayerRankIfHave(), 1);

  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::PrepareFightSignal);
  // The name comparison is case-sensitive: "hero" takes the top row but is not found as "Hero".
  board->UpdateBoardRanking("hero", 5);
  EXPECT_EQ(board->GetPlayerRankIfHave(), -1);
}

TEST_F(BoardRankingTest, PrepareFightSignalEmptiesEveryRow) {
  board->UpdateBoardRanking("A", 5);
  board->UpdateBoardRanking("B", 3);
  Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::PrepareFightSignal);
  EXPECT_EQ(Rows(), (std::vector<Shown>{{"", ""}, {"", ""}, {"", ""}}));
  // A cleared row shows blank points but counts as 0, so an update with 0 points still takes the
  // top row.
  board->UpdateBoardRanking("C", 0);
  EXPECT_EQ(Rows(), (std::vector<Shown>{{"C", "0"}, {"", "0"}, {"", ""}}));
}

class EmptyBoardTest : public BoardRankingTest {
 protected:
  EmptyBoardTest() : BoardRankingTest(0) {}
};

// With no rows, an update has nothing to take and the place lookup still answers -1.
TEST_F(EmptyBoardTest, ABoardWithoutRowsIgnoresUpdates) {
  board->UpdateBoardRanking("A", 5);
  EXPECT_EQ(board->GetPlayerRankIfHave(), -1);
}

}  // namespace
