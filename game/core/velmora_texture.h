#pragma once

#include <string>

// The textures of the shader family that an animation can drive.
enum class VelmoraTexture {
  MainTexture,
  SpecularMap,
  EmissiveMap,
  DetailMap,
  LightmapTex,
  MatCapTexture,
  NormalMap,
  Layer1Texture,
  Layer2Texture,
  Layer3Texture,
  TransparencyMaskText,
  HeightColorsTex,
  ShadowOverlayTex,
  TopTex,
  NormalTopTex,
};

const char* ToString(VelmoraTexture texture);

// The material property a value stands for: "_" and the value's name with "Texture" replaced by
// "Tex", then "Map" by "Tex" (case-sensitive): MainTexture is "_MainTex", DetailMap
// "_DetailTex", and LightmapTex or TransparencyMaskText keep their names.
std::string TexturePropertyName(VelmoraTexture texture);
