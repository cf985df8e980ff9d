#pragma once

#include <string>
#include <vector>

namespace UI::Screen::AnimalMix::Item {

// The unlock rules the body-part and sword buttons share.
struct UnlockRules {
  // Pays `price` out of the saved balance; false, changing nothing, when the balance is short.
  static bool Pay(int& balance, int price) {
    if (balance - price < 0) return false;
    balance -= price;
    return true;
  }

  // The ads counted so far toward an item: its record's count, 0 without one.
  template <class Record>
  static int AdsWatched(const Record* record) {
    return record ? record->AdsWatched : 0;
  }

  // Counts one more watched ad toward an item that unlocks after `amount` ads and returns the
  // count; the item unlocks once the count is at or above the amount. An item of one ad keeps no
  // record; otherwise the item's `record` is counted up, or made (its `row` a copy of the item)
  // when there is none yet. A record stays after the unlock.
  template <class Record, class Row>
  static int CountWatchedAd(std::vector<Record>& records, Record* found, Row Record::*row, const Row& item,
                            int amount) {
    if (amount == 1) return 1;
    if (found) return ++found->AdsWatched;
    Record record;
    record.*row = item;
    record.AdsWatched = 1;
    records.push_back(record);
    return 1;
  }

  static std::string AdsLabel(int watched, int amount) {
    return std::to_string(watched) + "/" + std::to_string(amount);
  }
  static std::string KillLabel(int amount) { return "kill " + std::to_string(amount) + " enemy"; }
};

}  // namespace UI::Screen::AnimalMix::Item
