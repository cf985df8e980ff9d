/*
 * Covers the shader level switches of Velmora and the mapping from texture kinds to shader
 * property names. The level lives in the registered shaders as their maximumLOD: setters write it
 * to the family's shaders, and IsFallbackShader reads it back from the standard shader or, failing
 * that, its URP variant. A test creates its Runtime before registering shaders, and checks for
 * absent shaders rely on none being left from earlier tests.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/shader.h"
#include "game/core/velmora.h"
#include "game/core/velmora_texture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Shader;

TEST(VelmoraTest, FallbackMeansALimitFromOneBelowTheNormalLevel) {
  struct Case {
    int lod;
    bool fallback;
  };
  // Fallback covers limits from 1 up to just below NORMAL_LOD, so 199 counts and NORMAL_LOD
  // doesn't. Both 0 and kNoLimit fall outside that range and count as normal.
  const Case cases[] = {
      {Velmora::NORMAL_LOD, false}, {Shader::kNoLimit, false}, {Velmora::FALLBACK_LOD, true},
      {1, true},                    {199, true},               {0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lod);
    engine::Runtime runtime;
    Shader::Register(Velmora::STANDARD_SHADER)->set_maximumLOD(c.lod);
    EXPECT_EQ(Velmora::IsFallbackShader(), c.fallback);
  }
}

TEST(VelmoraTest, FallbackIsReadFromTheUrpVariantWithoutTheStandardShader) {
  engine::Runtime runtime;
  Shader::Register(Velmora::STANDARD_URP_SHADER);
  // With no standard shader registered, the setter and the query must both end up at the URP
  // variant for this round trip to work.
  Velmora::SetFallbackShader();
  EXPECT_TRUE(Velmora::IsFallbackShader());
  Velmora::SetNormalShader();
  EXPECT_FALSE(Velmora::IsFallbackShader());
}

TEST(VelmoraTest, WithoutTheShadersFallbackIsFalseWithAWarning) {
  engine::Runtime runtime;
  testing_support::LogCapture log;
  // The triplanar shader does carry the fallback level, but the query doesn't consult it: without
  // a standard variant the answer is false, and the warning names the standard shader.
  Shader::Register(Velmora::TRIPLANAR_SHADER)->set_maximumLOD(Velmora::FALLBACK_LOD);
  EXPECT_FALSE(Velmora::IsFallbackShader());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{"Velmora: Cannot find Velmora/Standard"});
}

TEST(VelmoraTest, SetShaderLodChangesOnlyTheRegisteredShadersOfTheFamily) {
  engine::Runtime runtime;
  auto standard = Shader::Register(Velmora::STANDARD_SHADER);
  auto triplanarUrp = Shader::Register(Velmora::TRIPLANAR_URP_SHADER);
  // A similar name that isn't part of the family; its limit has to stay untouched.
  auto other = Shader::Register("Standard");
  Velmora::SetShaderLOD(150);
  EXPECT_EQ(standard->maximumLOD(), 150);
  EXPECT_EQ(triplanarUrp->maximumLOD(), 150);
  EXPECT_EQ(other->maximumLOD(), Shader::kNoLimit);
  EXPECT_EQ(Shader::Find(Velmora::STANDARD_URP_SHADER), nullptr) << "setting a level registers nothing";
  EXPECT_EQ(Shader::Find(Velmora::TRIPLANAR_SHADER), nullptr);
}

TEST(VelmoraTextureTest, PropertyNamesShortenTextureAndMapOnly) {
  struct Case {
    VelmoraTexture texture;
    const char* property;
  };
  // The name is an underscore plus the enumerator, with "Texture" or "Map" turned into "Tex". The
  // match is case-sensitive and needs the whole word, so the "map" in LightmapTex and the "Text"
  // in TransparencyMaskText stay as they are.
  const Case cases[] = {
      {VelmoraTexture::MainTexture, "_MainTex"},
      {VelmoraTexture::SpecularMap, "_SpecularTex"},
      {VelmoraTexture::DetailMap, "_DetailTex"},
      {VelmoraTexture::LightmapTex, "_LightmapTex"},
      {VelmoraTexture::MatCapTexture, "_MatCapTex"},
      {VelmoraTexture::NormalMap, "_NormalTex"},
      {VelmoraTexture::Layer3Texture, "_Layer3Tex"},
      {VelmoraTexture::TransparencyMaskText, "_TransparencyMaskText"},
      {VelmoraTexture::HeightColorsTex, "_HeightColorsTex"},
      {VelmoraTexture::NormalTopTex, "_NormalTopTex"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TexturePropertyName(c.texture), c.property);
  }
}

}  // namespace
