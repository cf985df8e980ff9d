#pragma once

// The game's own shader family and its two levels of detail: normal, and a cheaper fallback
// for weak phones.
class Velmora {
 public:
  static constexpr const char* NAME = "Velmora";
  static constexpr const char* STANDARD_SHADER = "Velmora/Standard";
  static constexpr const char* STANDARD_URP_SHADER = "Velmora/Standard URP";
  static constexpr const char* TRIPLANAR_SHADER = "Velmora/Triplanar";
  static constexpr const char* TRIPLANAR_URP_SHADER = "Velmora/Triplanar URP";
  static constexpr int NORMAL_LOD = 200;
  static constexpr int FALLBACK_LOD = 100;
  // Triplanar offsets wrap at this many uv units.
  static constexpr float TRIPLANAR_UV_SCALE = 32.0f;

  // Sets the level-of-detail limit of each of the four shaders that is registered.
  static void SetShaderLOD(int lod);
  static void SetNormalShader() { SetShaderLOD(NORMAL_LOD); }
  static void SetFallbackShader() { SetShaderLOD(FALLBACK_LOD); }
  // Whether the standard shader (or, without it, its URP variant) is limited below the normal
  // level; false with a warning when neither is registered.
  static bool IsFallbackShader();
};
