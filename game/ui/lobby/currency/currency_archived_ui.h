#pragma once

#include <any>
#include <functional>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace UI::Currency {

// A balance of the saved profile shown as a plain number. It follows "MoneyAmountUpdateSignal"
// from its start to its destruction and shows the saved balance each time it is enabled. The
// coin and diamond counters differ only in the balance they read.
class CurrencyArchivedUI : public engine::Component {
 public:
  // Seconds the shown number takes to run up, and the wait before the counters are refreshed.
  static constexpr double CountUpSeconds = 1.5;
  static constexpr double CountUpSignalSeconds = 1.7;

  engine::Ref<engine::Text> moneyAmountTxt;

  // The signal handler; the payload is not read.
  void UpdateCurrentCoinArchived(const std::any& data);
  // Stores `toAmount` as the balance at once and lets the shown number run up to it from
  // `fromAmount`; then sends "MoneyAmountUpdateSignal" and runs `callback`. Run it on this
  // counter: disabled early, it ends without the signal and the callback.
  engine::Routine RunTowardCoinArchivedValue(int fromAmount, int toAmount, std::function<void()> callback = {});

 protected:
  virtual int& SavedBalance() const = 0;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(moneyAmountTxt); }

 private:
  void Show(int amount);
};

}  // namespace UI::Currency
