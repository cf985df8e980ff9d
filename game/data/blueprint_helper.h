#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/json_record.h"

namespace ProjectUtils {

// A data table that cannot be read: a missing resource, a table without rows, a column that its
// record needs and it lacks, a row with fewer cells than columns, or a repeated column name.
class BlueprintFormatError : public std::runtime_error {
 public:
  explicit BlueprintFormatError(const std::string& what) : std::runtime_error(what) {}
};

// Reads the game's comma-separated data tables.
//
// The format: lines end in LF or CR LF, and a line end after the last row ends that row (it
// starts no empty one); a lone CR stays in its cell. The first line names the columns, kept byte
// for byte. Cells are split at every "," with no quoting, no escaping and no trimming; cells past
// the last column are ignored; an empty line inside the table is a row of one empty cell.
// Reading takes time linear in the size of the text.
class BlueprintHelper {
 public:
  // One row: (column name, cell) in column order.
  using Row = std::vector<std::pair<std::string, std::string>>;

  // The lines of a table text split into cells, checked: the column names are distinct (when the
  // table has rows) and no row is short. Views into `text`; `source` names the table in errors.
  struct Table {
    std::vector<std::string_view> columns;
    std::vector<std::vector<std::string_view>> rows;
  };
  static Table ReadTable(std::string_view text, const std::string& source);

  // The rows of the text resource at `path` as a JSON array of objects whose values are all
  // strings, members in column order (text that is not UTF-8 shows as U+FFFD there).
  static std::string ConvertCsvFileToJsonObject(const std::string& path);

  // Replaces `blurprintArr` with a holder of type T read from the table at `fileName`, binding
  // each record field to the column of its name. A number field whose cell is not a plain number
  // reads 0, with a warning naming table, row and column. Throws BlueprintFormatError, leaving
  // the holder as it was, when the table cannot be read, has no rows, or lacks a field's column.
  template <class T>
  static void LoadBlueprintDataToCacheInGame(const std::string& fileName, T& blurprintArr) {
    blurprintArr = ReadBlueprintData<T>(LoadTableText(fileName), fileName);
  }

  // A holder of type T read from a table text, by the rules above; `source` names the table.
  template <class T>
  static T ReadBlueprintData(std::string_view text, const std::string& source) {
    using Record = typename decltype(T::data)::value_type;
    const Table table = ReadTable(text, source);
    if (table.rows.empty()) throw BlueprintFormatError(source + ": the table has no rows");
    const std::vector<const char*> names = engine::json::FieldNames<Record>();
    const std::vector<std::size_t> columnOf = FieldColumns(table, names, source);

    T holder{};
    holder.data.reserve(table.rows.size());
    std::vector<std::pair<std::string_view, std::string_view>> cells(names.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
      for (std::size_t field = 0; field < names.size(); ++field) {
        cells[field] = {names[field], table.rows[row][columnOf[field]]};
      }
      engine::json::ReadProblems problems;
      holder.data.push_back(engine::json::FromStringMap<Record>(cells, &problems));
      WarnUnreadCells(source, row + 1, problems);
    }
    return holder;
  }

  // The rows of a table text with their column names; `source` names the table in errors.
  static std::vector<Row> SplitTable(std::string_view text, const std::string& source);
  static std::string RowsToJson(const std::vector<Row>& rows);

 private:
  // The text resource at `path`; throws BlueprintFormatError when there is none.
  static std::string LoadTableText(const std::string& path);
  // For each field name, the index of its column; throws BlueprintFormatError naming the table
  // and the first field that has no column.
  static std::vector<std::size_t> FieldColumns(const Table& table, const std::vector<const char*>& fields,
                                               const std::string& source);
  static void WarnUnreadCells(const std::string& source, std::size_t row, const engine::json::ReadProblems& problems);
};

}  // namespace ProjectUtils
