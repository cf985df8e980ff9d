#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/ui_base.h"

namespace UI::Popup {

// One to five stars; a rating of four or five opens the app's store page while the network is
// reachable. Either button closes the popup.
class RateUsPopup : public UI::UIBase {
 public:
  static constexpr int MaxRateStar = 5;
  // The store's listing page of an app; the app's identifier follows it.
  static constexpr const char* StoreListingAddress = "https://store.example/apps/details?id=";

  engine::Ref<engine::Button> rateBtn;
  engine::Ref<engine::Button> notNowBtn;
  std::vector<engine::Ref<engine::Image>> starListImg;
  std::vector<engine::Ref<engine::Button>> starListBtn;  // one per image, same order
  engine::SpritePtr starActiveSpt;
  engine::SpritePtr starDeActiveSpt;
  int rateStar = 0;
  std::function<void()> CallBack;  // run when the popup closes; may be empty

  // `amount` is the index of the tapped star: the rating becomes amount + 1.
  void SetRateStar(int amount);
  void OnRate();
  void Rate();
  void OnNotNow();
  void CloseCurrentPopupAndOpenWinPopup();

  // The store page of `identifier`; the identifier is percent-encoded, so whatever it holds
  // stays the page's identifier and cannot change the address.
  static std::string StorePageUrl(const std::string& identifier);

 protected:
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace UI::Popup
