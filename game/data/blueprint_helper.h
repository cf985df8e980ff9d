#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/json_record.h"

namespace ProjectUtils {

// A data table that cannot be read: a missing resource, a row with fewer cells than columns, or
// a repeated column name.
class BlueprintFormatError : public std::runtime_error {
 public:
  explicit BlueprintFormatError(const std::string& what) : std::runtime_error(what) {}
};

// Reads the game's comma-separated data tables.
//
// The format: lines end in CR LF exactly (a lone CR or LF stays in its cell); the first line
// names the columns; cells are split at every "," with no quoting, no escaping and no trimming;
// cells past the last column are ignored; an empty line is a row of one empty cell, so a table
// text ends without a line break after its last row.
class BlueprintHelper {
 public:
  // One row: (column name, cell) in column order.
  using Row = std::vector<std::pair<std::string, std::string>>;

  // The rows of the text resource at `path` as a JSON array of objects whose values are all
  // strings, members in column order.
  static std::string ConvertCsvFileToJsonObject(const std::string& path);

  // Replaces `blurprintArr` with a holder of type T read from the table at `fileName`. A number
  // field whose cell is not a plain number reads 0, with a warning naming table, row and column.
  template <class T>
  static void LoadBlueprintDataToCacheInGame(const std::string& fileName, T& blurprintArr) {
    const std::string wrapped = "{\"data\":" + ConvertCsvFileToJsonObject(fileName) + "}";
    engine::json::ReadProblems problems;
    T holder{};
    engine::json::FromJsonOverwrite(wrapped, holder, &problems);
    WarnUnreadCells(fileName, problems);
    blurprintArr = std::move(holder);
  }

  // The rows of a table text; `source` names the table in errors.
  static std::vector<Row> SplitTable(std::string_view text, const std::string& source);
  static std::string RowsToJson(const std::vector<Row>& rows);

 private:
  static void WarnUnreadCells(const std::string& source, const engine::json::ReadProblems& problems);
};

}  // namespace ProjectUtils
