#include "game/data/blueprint_helper.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace ProjectUtils {

namespace {

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

std::vector<BlueprintHelper::Row> BlueprintHelper::SplitTable(std::string_view text, const std::string& source) {
  const std::vector<std::string_view> lines = SplitAt(text, "\r\n");
  const std::vector<std::string_view> columns = SplitAt(lines.front(), ",");

  std::vector<Row> rows;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = SplitAt(lines[line], ",");
    Row row;
    for (std::size_t column = 0; column < columns.size(); ++column) {
      const std::string where = source + ", row " + std::to_string(line);
      if (column >= cells.size()) {
        throw BlueprintFormatError(where + ": no cell for column '" + std::string(columns[column]) + "' (" +
                                   std::to_string(cells.size()) + " cells for " + std::to_string(columns.size()) +
                                   " columns)");
      }
      for (const auto& [name, cell] : row) {
        if (name == columns[column]) {
          throw BlueprintFormatError(where + ": column '" + name + "' is named twice");
        }
      }
      row.emplace_back(columns[column], cells[column]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string BlueprintHelper::RowsToJson(const std::vector<Row>& rows) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const Row& row : rows) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, cell] : row) object[name] = cell;
    array.push_back(std::move(object));
  }
  return array.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string BlueprintHelper::ConvertCsvFileToJsonObject(const std::string& path) {
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) throw BlueprintFormatError("no text resource at '" + path + "'");
  return RowsToJson(SplitTable(*text, path));
}

void BlueprintHelper::WarnUnreadCells(const std::string& source, const engine::json::ReadProblems& problems) {
  // Paths look like "data[2].Rank": the third row's Rank cell.
  for (const auto& problem : problems) {
    std::string where = problem.path;
    const std::size_t open = where.find('[');
    const std::size_t close = where.find("].");
    if (open != std::string::npos && close != std::string::npos) {
      const int index = std::stoi(where.substr(open + 1, close - open - 1));
      where = "row " + std::to_string(index + 1) + ", column " + where.substr(close + 2);
    }
    engine::Log::Warning(source + ", " + where + ": " + problem.message + "; read as 0");
  }
}

}  // namespace ProjectUtils
