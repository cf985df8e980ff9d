#pragma once

// The game's scenes by build index.
namespace SceneIndex {

inline constexpr int Boot = 0;
inline constexpr int Loading = 1;
inline constexpr int Lobby = 2;
inline constexpr int Fight = 3;

}  // namespace SceneIndex
