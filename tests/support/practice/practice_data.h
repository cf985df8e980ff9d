#pragma once

// The data a practice fight needs without the game's boot: the fighters' tables and a profile.
namespace practice {

// Reads the body-part, level, upgrade and sword tables from the assets into the cache.
void LoadFighterTables();

// A first-run profile with the sword table's first sword equipped.
void PrepareProfile();

}  // namespace practice
