/*
 * Checks the coin and diamond counters: when they read the profile's balance, how they follow the
 * money signal, and how a count-up runs over time. The balance in the profile is the truth and the
 * text a view of it, which during a count-up lags behind. The tests write balances directly, which
 * sends nothing, and then call Notify, toggle the object or step frames to see which of these
 * refreshes the text.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/core/observer.h"
#include "game/data/common_data.h"
#include "game/data/user_local_data.h"
#include "game/ui/lobby/currency/coin_archived_ui.h"
#include "game/ui/lobby/currency/diamond_archived_ui.h"

namespace {

using engine::GameObject;
using engine::Ref;
using UI::Currency::CoinArchivedUI;
using UI::Currency::CurrencyArchivedUI;
using UI::Currency::DiamondArchivedUI;

class CurrencyArchivedUITest : public ::testing::Test {
 protected:
  // A fixed frame length turns times into frame counts: 1.5 s is 30 frames.
  static constexpr double kFrame = 0.05;

  CurrencyArchivedUITest() : runtime(engine::Runtime::Options{kFrame, 0.02}) {}

  // The scope stays open until the function returns, so the text is assigned before the counter is
  // enabled and shows its balance. A counter that skipped this would still read "template".
  template <class Counter>
  Ref<Counter> Make() {
    auto object = GameObject::Create("Counter");
    auto text = object->AddComponent<engine::Text>();
    text->set_text("template");
    engine::ConstructionScope scope;
    auto counter = object->AddComponent<Counter>();
    counter->moneyAmountTxt = text;
    return counter;
  }

  static void Notify() {
    Utils::Pattern::Observer::Instance().Notify(CommonData::ConstSignalName::MoneyAmountUpdateSignal);
  }

  engine::Runtime runtime;
  Data::UserLocalData& profile = Data::UserLocalData::Instance();
};

TEST_F(CurrencyArchivedUITest, EachCounterShowsItsBalanceWhenEnabledAndFollowsTheSignal) {
  profile.CoinArchived = 0;
  profile.DiamondArchived = 7;
  auto coinA = Make<CoinArchivedUI>();
  auto coinB = Make<CoinArchivedUI>();
  auto diamond = Make<DiamondArchivedUI>();
  EXPECT_EQ(coinA->moneyAmountTxt->text(), "0");
  EXPECT_EQ(diamond->moneyAmountTxt->text(), "7");
  // The counters join the signal at their start, which takes a frame.
  runtime.Step();

  profile.CoinArchived = 1250;
  profile.DiamondArchived = 3;
  Notify();
  EXPECT_EQ(coinA->moneyAmountTxt->text(), "1250");
  EXPECT_EQ(coinB->moneyAmountTxt->text(), "1250");
  EXPECT_EQ(diamond->moneyAmountTxt->text(), "3");

  // No signal is sent for this change; enabling the object again is what refreshes the text.
  profile.CoinArchived = 40;
  coinA->owner().SetActive(false);
  coinA->owner().SetActive(true);
  EXPECT_EQ(coinA->moneyAmountTxt->text(), "40");
}

TEST_F(CurrencyArchivedUITest, ADestroyedCounterLeavesTheSignal) {
  auto coin = Make<CoinArchivedUI>();
  runtime.Step();
  engine::Destroy(coin->gameObject());
  // The destruction is carried out by this frame. The signal keeps its key in the dictionary
  // afterwards, with a count of 0.
  runtime.Step();
  profile.CoinArchived = 5;
  Notify();
  EXPECT_EQ(Utils::Pattern::Observer::Instance()
                .dictObserver()
                .at(CommonData::ConstSignalName::MoneyAmountUpdateSignal)
                .Count(),
            0u);
}

TEST_F(CurrencyArchivedUITest, ACountUpStoresTheBalanceAtOnceRunsThroughWholeNumbersThenSignalsAndCallsBack) {
  profile.CoinArchived = 120;
  auto counter = Make<CoinArchivedUI>();
  auto other = Make<CoinArchivedUI>();
  runtime.Step();
  int callbacks = 0;
  counter->StartCoroutine(counter->RunTowardCoinArchivedValue(120, 420, [&] { ++callbacks; }));
  // The target is stored before any frame has run, so stopping the animation cannot lose the
  // money.
  EXPECT_EQ(profile.CoinArchived, 420);

  std::vector<int> shown;
  double elapsed = 0.0;
  // Adding 0.05 thirty times may end slightly below 1.5; the small margin prevents a 31st step.
  while (elapsed < 1.5 - 1e-9) {
    runtime.Step();
    elapsed += kFrame;
    shown.push_back(std::stoi(counter->moneyAmountTxt->text()));
  }
  EXPECT_EQ(shown.back(), 420);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.size(), 20u);
  EXPECT_GE(shown.front(), 120);
  EXPECT_LT(shown[1], 420);
  // The other counters keep what they showed until the signal.
  EXPECT_EQ(other->moneyAmountTxt->text(), "120");

  // The end comes later than the last number: 30 + 3 frames give 1.65 s with no callback, and the
  // 34th, at 1.70 s, brings both the signal and the callback.
  runtime.RunFrames(3);  // 1.65 s
  EXPECT_EQ(callbacks, 0);
  // This text can only become "420" through the signal, as no count-up runs on this counter.
  other->moneyAmountTxt->set_text("stale");
  runtime.Step();  // 1.70 s
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(other->moneyAmountTxt->text(), "420");
  runtime.RunFrames(40);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(CurrencyArchivedUITest, AnotherSignalDuringACountUpShowsTheSavedBalanceUntilTheNextStep) {
  profile.CoinArchived = 0;
  auto counter = Make<CoinArchivedUI>();
  runtime.Step();
  counter->StartCoroutine(counter->RunTowardCoinArchivedValue(0, 300, {}));
  runtime.RunFrames(5);
  const int counting = std::stoi(counter->moneyAmountTxt->text());
  ASSERT_LT(counting, 300);
  // The signal writes the saved balance, already 300, over the running number. The next frame's
  // step writes the lower number again.
  Notify();
  EXPECT_EQ(counter->moneyAmountTxt->text(), "300");
  runtime.Step();
  EXPECT_LT(std::stoi(counter->moneyAmountTxt->text()), 300);
}

TEST_F(CurrencyArchivedUITest, ACounterDisabledDuringACountUpSendsNoSignalAndRunsNoCallback) {
  profile.CoinArchived = 10;
  auto counter = Make<CoinArchivedUI>();
  auto other = Make<CoinArchivedUI>();
  runtime.Step();
  bool called = false;
  counter->StartCoroutine(counter->RunTowardCoinArchivedValue(10, 60, [&] { called = true; }));
  runtime.RunFrames(10);
  // Disabling the object stops its coroutine after 0.5 s. The 40 frames that follow are 2 s, well
  // past the 1.70 s at which the signal and callback would have come.
  counter->owner().SetActive(false);
  other->moneyAmountTxt->set_text("untouched");
  runtime.RunFrames(40);
  EXPECT_FALSE(called);
  EXPECT_EQ(other->moneyAmountTxt->text(), "untouched");
  EXPECT_EQ(profile.CoinArchived, 60);
}

}  // namespace
