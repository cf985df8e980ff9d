/*
 * Returns the saved coin balance by reference, so the base counter can store a new amount through
 * it as well as read it.
 */
#pragma once

#include "game/data/user_local_data.h"
#include "game/ui/lobby/currency/currency_archived_ui.h"

namespace UI::Currency {

// The player's coins.
class CoinArchivedUI final : public CurrencyArchivedUI {
 protected:
  int& SavedBalance() const override { return Data::UserLocalData::Instance().CoinArchived; }
};

}  // namespace UI::Currency
