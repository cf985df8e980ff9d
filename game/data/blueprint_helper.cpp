/*
 * Turns comma-separated text into checked rows, and those into JSON text or typed records.
 * ReadTable does the splitting and the checks for both paths, so the code after it may index a
 * row's cells by any column number. Its tables hold views into the caller's text, which must
 * outlive them; SplitTable copies the cells into strings, which frees its result from that rule. A
 * format error throws, while an unreadable number only warns.
 */
#include "game/data/blueprint_helper.h"

#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace ProjectUtils {

namespace {

// Gives one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b". Empty text gives one empty piece, so the result always has a first element.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// Lines end at LF, with the CR of a CR LF dropped; a line end after the last line ends it.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines = SplitAt(text, '\n');
  // The last piece is left out because no LF follows it: a CR there is a lone one and stays in its
  // cell.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].ends_with('\r')) lines[i].remove_suffix(1);
  }
  // An empty last piece means that the text ended in a line end. The size check keeps one line for
  // empty text, since ReadTable takes the first line without asking.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string JsonString(std::string_view text) {
  // With the default error handler, dump would throw on bytes that are not UTF-8.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

BlueprintHelper::Table BlueprintHelper::ReadTable(std::string_view text, const std::string& source) {
  const std::vector<std::string_view> lines = SplitLines(text);
  Table table;
  table.columns = SplitAt(lines.front(), ',');
  if (lines.size() > 1) {
    std::unordered_map<std::string_view, std::size_t> seen;
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      if (!seen.emplace(table.columns[column], column).second) {
        throw BlueprintFormatError(source + ": column '" + std::string(table.columns[column]) + "' is named twice");
      }
    }
  }
  for (std::size_t line = 1; line < lines.size(); ++line) {
    std::vector<std::string_view> cells = SplitAt(lines[line], ',');
    // The number of cells is also the index of the first column left without one: with columns
    // A,B,C and the row "1,2" it is 2, so the error names C.
    if (cells.size() < table.columns.size()) {
      throw BlueprintFormatError(source + ", row " + std::to_string(line) + ": no cell for column '" +
                                 std::string(table.columns[cells.size()]) + "' (" + std::to_string(cells.size()) +
                                 " cells for " + std::to_string(table.columns.size()) + " columns)");
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

std::vector<BlueprintHelper::Row> BlueprintHelper::SplitTable(std::string_view text, const std::string& source) {
  const Table table = ReadTable(text, source);
  std::vector<Row> rows;
  rows.reserve(table.rows.size());
  for (const auto& cells : table.rows) {
    Row row;
    row.reserve(table.columns.size());
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
      row.emplace_back(table.columns[column], cells[column]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Written out directly: the names are distinct already, and a JSON object would look each one up.
std::string BlueprintHelper::RowsToJson(const std::vector<Row>& rows) {
  std::string json = "[";
  for (const Row& row : rows) {
    // Anything longer than the opening "[" means that a row is already written and a comma is due.
    // No rows give "[]".
    json += json.size() > 1 ? ",{" : "{";
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i > 0) json += ',';
      json += JsonString(row[i].first) + ":" + JsonString(row[i].second);
    }
    json += '}';
  }
  return json + "]";
}

std::string BlueprintHelper::LoadTableText(const std::string& path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) throw BlueprintFormatError("no text resource at '" + path + "'");
  return std::move(*text);
}

std::string BlueprintHelper::ConvertCsvFileToJsonObject(const std::string& path) {
  return RowsToJson(SplitTable(LoadTableText(path), path));
}

std::vector<std::size_t> BlueprintHelper::FieldColumns(const Table& table, const std::vector<const char*>& fields,
                                                       const std::string& source) {
  std::unordered_map<std::string_view, std::size_t> columnByName;
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    columnByName.emplace(table.columns[column], column);
  }
  std::vector<std::size_t> columns;
  // The result follows the order of the fields, not of the table: fields Level, Scale over columns
  // Scale,Level give 1, 0. ReadBlueprintData relies on this when it pairs names[i] with
  // columnOf[i].
  for (const char* field : fields) {
    auto found = columnByName.find(field);
    if (found == columnByName.end()) throw BlueprintFormatError(source + ": no column '" + field + "'");
    columns.push_back(found->second);
  }
  return columns;
}

// `row` counts from 1 without the heading line, as in ReadTable's errors, so row 3 is the fourth
// line of the text.
void BlueprintHelper::WarnUnreadCells(const std::string& source, std::size_t row,
                                      const engine::json::ReadProblems& problems) {
  for (const auto& problem : problems) {
    engine::Log::Warning(source + ", row " + std::to_string(row) + ", column " + problem.path + ": " +
                         problem.message + "; read as 0");
  }
}

}  // namespace ProjectUtils
