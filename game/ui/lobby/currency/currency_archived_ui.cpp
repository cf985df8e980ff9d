/*
 * Shows a saved balance as text and keeps it current. Enabling and the update signal both redraw
 * from SavedBalance, while the count-up routine writes the balance first, animates the text, then
 * sends the signal that makes the registered counters redraw.
 */
#include "game/ui/lobby/currency/currency_archived_ui.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/tween/tweens.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"

namespace UI::Currency {

namespace {

using CommonData::ConstSignalName;
using Utils::Pattern::Observer;

}  // namespace

void CurrencyArchivedUI::OnEnable() { Show(SavedBalance()); }

void CurrencyArchivedUI::Start() {
  Observer::Instance().AddObserver(ConstSignalName::MoneyAmountUpdateSignal,
                                   {this, &CurrencyArchivedUI::UpdateCurrentCoinArchived});
}

void CurrencyArchivedUI::OnDestroy() {
  Observer::Instance().RemoveObserver(ConstSignalName::MoneyAmountUpdateSignal,
                                      {this, &CurrencyArchivedUI::UpdateCurrentCoinArchived});
}

void CurrencyArchivedUI::UpdateCurrentCoinArchived(const std::any& /*data*/) { Show(SavedBalance()); }

engine::Routine CurrencyArchivedUI::RunTowardCoinArchivedValue(int fromAmount, int toAmount,
                                                              std::function<void()> callback) {
  // Stored before the animation, so a routine that ends early loses only the display effect, not
  // the new balance.
  SavedBalance() = toAmount;
  // The counting value stays a whole number: every value the tween sets is truncated.
  auto counting = std::make_shared<float>(static_cast<float>(fromAmount));
  // The update callback captures its own reference to the text and so does not reach through this
  // component.
  const engine::Ref<engine::Text> text = moneyAmountTxt;
  engine::TweenTo([counting] { return *counting; }, [counting](float value) { *counting = std::trunc(value); },
                  static_cast<float>(toAmount), CountUpSeconds, Self())
      .OnUpdate([counting, text] {
        // The cast drops the decimals that to_string would print for a float: 150 rather than
        // 150.000000.
        if (text) text->set_text(std::to_string(static_cast<long long>(*counting)));
      });
  // The wait of 1.7 seconds outlasts the 1.5 second run, so the redraw comes about 0.2 seconds
  // after the number should have arrived.
  co_await engine::WaitForSeconds(CountUpSignalSeconds);
  Observer::Instance().Notify(ConstSignalName::MoneyAmountUpdateSignal);
  if (callback) callback();
}

void CurrencyArchivedUI::Show(int amount) {
  if (moneyAmountTxt) moneyAmountTxt->set_text(std::to_string(amount));
}

}  // namespace UI::Currency
