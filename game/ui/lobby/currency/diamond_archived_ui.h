#pragma once

#include "game/data/user_local_data.h"
#include "game/ui/lobby/currency/currency_archived_ui.h"

namespace UI::Currency {

// The player's diamonds, with the coin counter's operation names.
class DiamondArchivedUI final : public CurrencyArchivedUI {
 protected:
  int& SavedBalance() const override { return Data::UserLocalData::Instance().DiamondArchived; }
};

}  // namespace UI::Currency
