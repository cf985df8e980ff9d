#pragma once

namespace Data {

// Coins, diamonds, trophy points and kill counts are ints in the saved profile. A sum or a scaled
// reward that would not fit an int saturates at the int range, with a warning, where plain int
// arithmetic would wrap around (and save a negative balance).
int AddAmount(int amount, int change);
// `amount` times `factor` (a table's reward multiplier), truncated toward zero; a product that is
// not a number (a factor that is not, or 0 times an infinite one) gives 0, with a warning.
int ScaleAmount(int amount, float factor);

}  // namespace Data
