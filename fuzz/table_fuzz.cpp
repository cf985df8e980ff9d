// The data-table reader: any text reads into each of the seven holders or fails with a
// BlueprintFormatError, and the JSON text of its rows is JSON.

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_target.h"
#include "game/data/blueprint_data.h"
#include "game/data/blueprint_helper.h"

namespace {

using ProjectUtils::BlueprintFormatError;
using ProjectUtils::BlueprintHelper;
namespace Tables = Blueprint::BlueprintData;

template <class Holder>
void ReadInto(std::string_view text) {
  try {
    const Holder holder = BlueprintHelper::ReadBlueprintData<Holder>(text, "fuzz");
    FUZZ_CHECK(!holder.data.empty());
  } catch (const BlueprintFormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzing::Text(data, size);
  ReadInto<Tables::AnimalMixArray>(text);
  ReadInto<Tables::CharacterSizeByLevelUpArray>(text);
  ReadInto<Tables::CharacterStatusByUpgradeArray>(text);
  ReadInto<Tables::SwordCollectionArray>(text);
  ReadInto<Tables::FakeNameArray>(text);
  ReadInto<Tables::InGameRankRewardArray>(text);
  ReadInto<Tables::PlayerRankingArray>(text);
  try {
    const auto rows = BlueprintHelper::SplitTable(text, "fuzz");
    const auto json = nlohmann::json::parse(BlueprintHelper::RowsToJson(rows));
    FUZZ_CHECK(json.is_array() && json.size() == rows.size());
  } catch (const BlueprintFormatError&) {
  }
  return 0;
}
