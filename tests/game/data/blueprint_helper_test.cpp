/*
 * Covers the path of a blueprint table from comma-separated text to typed rows. SplitTable is
 * tested on raw text; the JSON conversion and the load into a holder read tables that the tests
 * write into scratch assets. Faults in a table's shape throw BlueprintFormatError, whereas a cell
 * that does not parse as a number becomes 0 with a warning.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/blueprint_data.h"
#include "game/data/blueprint_helper.h"
#include "tests/game/scratch_assets.h"
#include "tests/support/log_capture.h"

namespace {

using Blueprint::BlueprintData::AnimalMixArray;
using Blueprint::BlueprintData::CharacterSizeByLevelUpArray;
using Blueprint::BlueprintData::FakeNameArray;
using Blueprint::BlueprintData::InGameRankRewardArray;
using ProjectUtils::BlueprintFormatError;
using ProjectUtils::BlueprintHelper;
using Row = BlueprintHelper::Row;

TEST(BlueprintHelperTest, TableFormat) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<std::vector<Row>> rows;  // none: the table fails
  };
  // One line end at the very end closes the last row. A second one adds a line with a single empty
  // cell, which is too short for two columns, though an empty line is a valid row in a one-column
  // table. A repeated column name fails only once there is a row to fill.
  const Case cases[] = {
      {"column line alone", "A,B", std::vector<Row>{}},
      {"empty text", "", std::vector<Row>{}},
      {"one row", "A,B\r\n1,2", std::vector<Row>{{{"A", "1"}, {"B", "2"}}}},
      {"LF line ends", "A,B\n1,2\n3,4", std::vector<Row>{{{"A", "1"}, {"B", "2"}}, {{"A", "3"}, {"B", "4"}}}},
      {"CR LF and LF mixed", "A,B\r\n1,2\n3,4\r\n", std::vector<Row>{{{"A", "1"}, {"B", "2"}}, {{"A", "3"}, {"B", "4"}}}},
      {"lone CR stays in its cell", "A\r1,B\r\nx\ry,z", std::vector<Row>{{{"A\r1", "x\ry"}, {"B", "z"}}}},
      {"a CR without its LF at the end stays", "Name\r\nx\r", std::vector<Row>{{{"Name", "x\r"}}}},
      {"extra cells are ignored", "A\r\n1,2,3", std::vector<Row>{{{"A", "1"}}}},
      {"cells are not trimmed", " A ,B\r\n 1,2 ", std::vector<Row>{{{" A ", " 1"}, {"B", "2 "}}}},
      {"empty cells", "A,B\r\n,", std::vector<Row>{{{"A", ""}, {"B", ""}}}},
      {"no quoting", "A,B\r\n\"x,y\"", std::vector<Row>{{{"A", "\"x"}, {"B", "y\""}}}},
      {"one column ending in CR LF", "Name\r\nx\r\n", std::vector<Row>{{{"Name", "x"}}}},
      {"two columns ending in CR LF", "A,B\r\n1,2\r\n", std::vector<Row>{{{"A", "1"}, {"B", "2"}}}},
      {"two columns ending in LF", "A,B\n1,2\n", std::vector<Row>{{{"A", "1"}, {"B", "2"}}}},
      {"column line ending in CR LF", "A,B\r\n", std::vector<Row>{}},
      {"empty line inside a one-column table", "Name\r\n\r\ny", std::vector<Row>{{{"Name", ""}}, {{"Name", "y"}}}},
      {"column names that are not UTF-8 stay apart", "\xff,\xfe\r\n1,2",
       std::vector<Row>{{{"\xff", "1"}, {"\xfe", "2"}}}},
      {"repeated column without rows", "A,A", std::vector<Row>{}},
      {"two line ends after the last row", "A,B\r\n1,2\r\n\r\n", std::nullopt},
      {"short row", "A,B,C\r\n1,2", std::nullopt},
      {"repeated column", "A,B,A\r\n1,2,3", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.rows) {
      // An empty vector is a success without rows, so it is compared like any other result and not
      // taken for a failure.
      EXPECT_EQ(BlueprintHelper::SplitTable(c.text, "t"), *c.rows);
    } else {
      EXPECT_THROW(BlueprintHelper::SplitTable(c.text, "t"), BlueprintFormatError);
    }
  }
}

TEST(BlueprintHelperTest, FailureNamesTableRowAndColumn) {
  try {
    BlueprintHelper::SplitTable("Level,ExpNeed\r\n1,0\r\n2", "Blueprint_JSON/CharacterSizeByLevelUpData");
    FAIL() << "a short row must fail";
  } catch (const BlueprintFormatError& error) {
    // Rows are counted from 1 after the column line, so the line "2" is row 2. It has a cell for
    // Level and none for ExpNeed.
    EXPECT_EQ(std::string(error.what()),
              "Blueprint_JSON/CharacterSizeByLevelUpData, row 2: no cell for column 'ExpNeed' (1 cells for 2 columns)");
  }
}

TEST(BlueprintHelperTest, JsonHoldsEveryCellAsAStringInColumnOrder) {
  game_data_testing::ScratchAssets assets;
  // Z comes before A to show that columns keep the table's order instead of being sorted. The
  // quotes and the backslash need escaping in the JSON, and the comma ending the last row leaves
  // an empty cell for A.
  assets.WriteTable("Blueprint_JSON/T", "Z,A\r\n10,say \"hi\" \\o/\r\n-1.5,");
  EXPECT_EQ(BlueprintHelper::ConvertCsvFileToJsonObject("Blueprint_JSON/T"),
            R"([{"Z":"10","A":"say \"hi\" \\o/"},{"Z":"-1.5","A":""}])");
  // A missing table raises the same exception type as a malformed one, so callers need only one
  // handler.
  EXPECT_THROW(BlueprintHelper::ConvertCsvFileToJsonObject("Blueprint_JSON/Missing"), BlueprintFormatError);
}

TEST(BlueprintHelperTest, ColumnsBindByNameInAnyOrder) {
  game_data_testing::ScratchAssets assets;
  assets.WriteTable("Blueprint_JSON/InOrder", "Rank,TrophyPoint,Coin,Diamond\r\n1,40,200,5\r\n2,34,170,4");
  // Holds the same two rows as InOrder, with the columns moved and an extra Note column that no
  // field binds to.
  assets.WriteTable("Blueprint_JSON/Shuffled",
                    "Diamond,Note,Coin,Rank,TrophyPoint\r\n5,best,200,1,40\r\n4,second,170,2,34");
  InGameRankRewardArray inOrder, shuffled;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/InOrder", inOrder);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Shuffled", shuffled);

  ASSERT_EQ(inOrder.data.size(), 2u);
  EXPECT_EQ(inOrder.data[1].Coin, 170);
  // Comparing whole rows catches a value that was bound by position instead of by name.
  EXPECT_EQ(shuffled.data, inOrder.data);
}

TEST(BlueprintHelperTest, AnEmptyTableOrAMissingColumnIsAnErrorNamingTableAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The check for rows comes before the check for columns: the empty text lacks every column, yet
  // the error speaks of rows. Column names are case-sensitive, so "coin" does not supply Coin.
  const Case cases[] = {
      {"", "Blueprint_JSON/InGameRankRewardData: the table has no rows"},
      {"Rank,TrophyPoint,Coin,Diamond", "Blueprint_JSON/InGameRankRewardData: the table has no rows"},
      {"Rank,TrophyPoint,Coin,Diamond\r\n", "Blueprint_JSON/InGameRankRewardData: the table has no rows"},
      {"Coin,Rank,TrophyPoint\r\n200,1,40", "Blueprint_JSON/InGameRankRewardData: no column 'Diamond'"},
      {"Rank,TrophyPoint,coin,Diamond\r\n1,40,200,5", "Blueprint_JSON/InGameRankRewardData: no column 'Coin'"},
  };
  game_data_testing::ScratchAssets assets;
  for (const Case& c : cases) {
    assets.WriteTable("Blueprint_JSON/InGameRankRewardData", c.text);
    InGameRankRewardArray rewards;
    try {
      BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/InGameRankRewardData", rewards);
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "expected an error for '" << c.text << "'";
    } catch (const BlueprintFormatError& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_TRUE(rewards.data.empty());
  }
}

TEST(BlueprintHelperTest, TextAndNumberCells) {
  game_data_testing::ScratchAssets assets;
  // HP is a text field, so "+5%" stays as written, and the IconName cell keeps its single space.
  // UnlockAmount is a number and accepts the plus sign, giving 12.
  assets.WriteTable("Blueprint_JSON/Parts",
                    "BodyPart,Category,Animal,HP,Damage,Speed,IconName,UnlockCondition,UnlockAmount\r\n"
                    "Head,,Cat \"Tom\" \\,+5%,,, ,,+12");
  // Row 3 has three cells that are not numbers: " 5" because of its leading space, "x", and the
  // empty Scale. Each is read as 0 while Level 3 in the same row is kept.
  assets.WriteTable("Blueprint_JSON/Sizes", "Level,ExpNeed,PlusHP,Scale\r\n1,0,0,1\r\n2,10,15,1.07\r\n3, 5,x,");
  testing_support::LogCapture log;
  AnimalMixArray parts;
  CharacterSizeByLevelUpArray sizes;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Parts", parts);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Sizes", sizes);

  ASSERT_EQ(parts.data.size(), 1u);
  EXPECT_EQ(parts.data[0].Animal, "Cat \"Tom\" \\");
  EXPECT_EQ(parts.data[0].HP, "+5%");
  EXPECT_EQ(parts.data[0].IconName, " ");
  EXPECT_EQ(parts.data[0].UnlockAmount, 12);
  EXPECT_EQ(parts.data[0].Category, "");

  ASSERT_EQ(sizes.data.size(), 3u);
  EXPECT_FLOAT_EQ(sizes.data[1].Scale, 1.07f);
  EXPECT_EQ(sizes.data[2].Level, 3);
  EXPECT_EQ(sizes.data[2].ExpNeed, 0);
  EXPECT_EQ(sizes.data[2].PlusHP, 0);
  EXPECT_EQ(sizes.data[2].Scale, 0.0f);
  const auto warnings = log.Texts(engine::LogLevel::Warning);
  // Both loads ran under this capture, so exactly three warnings also means that the Parts table
  // caused none, despite its empty text cells.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "Blueprint_JSON/Sizes, row 3, column ExpNeed: expects a whole number, got \" 5\"; read as 0");
  EXPECT_NE(warnings[1].find("row 3, column PlusHP"), std::string::npos);
  EXPECT_NE(warnings[2].find("row 3, column Scale"), std::string::npos);
}

TEST(BlueprintHelperTest, ALineBreakAfterTheLastRowAddsNoRow) {
  game_data_testing::ScratchAssets assets;
  // One table ends in CR LF and the other in LF; either ending must not produce an extra row.
  assets.WriteTable("Blueprint_JSON/Names", "Name\r\nAda\r\n");
  assets.WriteTable("Blueprint_JSON/Rewards", "Rank,TrophyPoint,Coin,Diamond\n1,40,200,5\n2,34,170,4\n");
  FakeNameArray names;
  InGameRankRewardArray rewards;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Names", names);
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Rewards", rewards);
  ASSERT_EQ(names.data.size(), 1u);
  EXPECT_EQ(names.data[0].Name, "Ada");
  ASSERT_EQ(rewards.data.size(), 2u);
  EXPECT_EQ(rewards.data[1].Diamond, 4);
}

TEST(BlueprintHelperTest, CellsThatAreNotUtf8KeepTheirBytes) {
  game_data_testing::ScratchAssets assets;
  // The bytes ff and fe never occur in UTF-8, and e9 followed by "t" is not a valid sequence. The
  // unbound columns must not make the load fail, and the bound cell must arrive byte for byte.
  assets.WriteTable("Blueprint_JSON/Names", "\xff,Name,\xfe\r\na,Z\xe9ta,b");
  FakeNameArray names;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Names", names);
  ASSERT_EQ(names.data.size(), 1u);
  EXPECT_EQ(names.data[0].Name, "Z\xe9ta");
}

TEST(BlueprintHelperTest, AFailedReadLeavesTheHolderAsItWas) {
  game_data_testing::ScratchAssets assets;
  assets.WriteTable("Blueprint_JSON/Good", "Name\r\nAda");
  // The row has a usable Name but no cell for Other, so the table as a whole fails.
  assets.WriteTable("Blueprint_JSON/Bad", "Name,Other\r\nBob");
  FakeNameArray names;
  BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Good", names);
  EXPECT_THROW(BlueprintHelper::LoadBlueprintDataToCacheInGame("Blueprint_JSON/Bad", names), BlueprintFormatError);
  // Ada is still there: the rows of a failed table neither replace nor clear what the holder had.
  ASSERT_EQ(names.data.size(), 1u);
  EXPECT_EQ(names.data[0].Name, "Ada");
}

}  // namespace
