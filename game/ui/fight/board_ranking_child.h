#pragma once

#include <any>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::Screen::InFight::BoardRanking {

// One row of the live ranking board: a name and a point count. An empty row has empty texts and
// 0 points.
class BoardRankingChild : public engine::Component {
 public:
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Text> pointTxt;
  int currentPoint = 0;

  void ResetBoardRankingChild(const std::any& data);
  void UpdateRankData(const std::string& pName, int point);
  bool CheckIfUpRank(int point) const { return point >= currentPoint; }
  const std::string& GetCurrentPName() const { return nameTxt->text(); }
  int GetCurrentPPoint() const { return currentPoint; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Screen::InFight::BoardRanking
