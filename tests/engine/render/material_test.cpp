/*
 * Checks material properties, the sharing of materials between renderers and the shader registry.
 * A renderer starts out pointing at a shared material; the first call to material() or materials()
 * swaps in a copy of its own, and later edits through that copy stay with the one renderer.
 * Shaders are registered by name in the current engine::Runtime, and a material finds its shader
 * there by name.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/shape_renderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Shader;

TEST(Material, PropertiesByNameOrIdAndZeroWhenMissing) {
  Material material("Skin", "Game/Standard");
  // Reading a property that was never set is no error: each getter gives its type's zero, and for
  // a texture null. HasProperty tells a missing value from a stored zero.
  EXPECT_FALSE(material.HasProperty("_Glow"));
  EXPECT_EQ(material.GetFloat("_Glow"), 0.0f);
  EXPECT_EQ(material.GetColor("_Tint"), Color::Clear());
  EXPECT_EQ(material.GetTextureOffset("_DetailTex"), glm::vec2(0.0f));
  EXPECT_EQ(material.GetTexture("_DetailTex"), nullptr);

  material.SetFloat("_Glow", 0.25f);
  // Written by id and read back by name below, and the other way round for _Glow, so both forms
  // must reach the same entry.
  material.SetColor(Shader::PropertyToID("_Tint"), Color{1, 0, 0, 1});
  material.SetTextureOffset("_DetailTex", {0.5f, 2.0f});
  auto frame = std::make_shared<engine::Texture>(engine::Texture{"Frame1", 64, 64});
  material.SetTexture("_MainTex", frame);

  EXPECT_TRUE(material.HasProperty("_Glow"));
  // Only an offset was set for _DetailTex, yet that is enough for the property to exist.
  EXPECT_TRUE(material.HasProperty(Shader::PropertyToID("_DetailTex")));
  EXPECT_EQ(material.GetFloat(Shader::PropertyToID("_Glow")), 0.25f);
  EXPECT_EQ(material.GetColor("_Tint"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material.GetTextureOffset("_DetailTex"), glm::vec2(0.5f, 2.0f));
  EXPECT_EQ(material.GetTexture("_MainTex"), frame);
  EXPECT_EQ(material.mainTextureOffset(), glm::vec2(0.0f)) << "setting the texture leaves its offset";

  material.set_color(Color::White());
  EXPECT_EQ(material.GetColor(Material::kColor), Color::White());
  EXPECT_NE(Shader::PropertyToID("_Glow"), Shader::PropertyToID("_Tint"));
}

TEST(RendererMaterials, InstanceOnFirstUseSharedOtherwise) {
  engine::Runtime runtime;
  auto shared = std::make_shared<Material>("Body");
  shared->SetFloat("_Glow", 1.0f);
  auto first = GameObject::Create("First")->AddComponent<MeshRenderer>();
  auto second = GameObject::Create("Second")->AddComponent<MeshRenderer>();
  first->set_sharedMaterial(shared);
  second->set_sharedMaterial(shared);

  EXPECT_EQ(first->sharedMaterial(), shared) << "reading the shared material makes no copy";

  // This call has a side effect: it copies the shared material, values included, and puts the copy
  // in the renderer's slot. Code that only wants to look should use sharedMaterial().
  auto own = first->material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(own->name(), "Body (Instance)");
  EXPECT_EQ(own->GetFloat("_Glow"), 1.0f);
  EXPECT_EQ(first->material(), own) << "one instance per renderer";
  EXPECT_EQ(first->sharedMaterial(), own) << "the renderer now uses its instance";

  own->SetFloat("_Glow", 0.0f);
  EXPECT_EQ(shared->GetFloat("_Glow"), 1.0f);
  EXPECT_EQ(second->sharedMaterial(), shared);

  shared->SetFloat("_Glow", 3.0f);  // editing the asset reaches every renderer still sharing it
  EXPECT_EQ(second->sharedMaterial()->GetFloat("_Glow"), 3.0f);
  EXPECT_EQ(own->GetFloat("_Glow"), 0.0f);
}

TEST(RendererMaterials, MaterialsInstancesEverySlotAndKeepsEmptyOnes) {
  engine::Runtime runtime;
  auto renderer = GameObject::Create("Model")->AddComponent<MeshRenderer>();
  auto body = std::make_shared<Material>("Body");
  // The null slot must survive the copying, so that slot indices keep their meaning.
  renderer->set_sharedMaterials({body, nullptr});
  const auto& own = renderer->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], body);
  EXPECT_EQ(own[0]->name(), "Body (Instance)");
  EXPECT_EQ(own[1], nullptr);

  auto bare = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
  EXPECT_EQ(bare->sharedMaterial(), nullptr);
  // With no material to copy, material() makes an instance of the default one instead of returning
  // null.
  ASSERT_NE(bare->material(), nullptr);
  EXPECT_EQ(bare->material()->name(), "Default-Material (Instance)");
}

TEST(RendererMaterials, CopyMakesItsOwnInstance) {
  engine::Runtime runtime;
  auto shared = std::make_shared<Material>("Body");
  auto original = GameObject::Create("Original")->AddComponent<MeshRenderer>();
  original->set_sharedMaterial(shared);
  auto originalOwn = original->material();

  auto copy = engine::Instantiate(original->gameObject())->GetComponent<MeshRenderer>();
  // The copied renderer points at the original's instance but does not count it as its own, so
  // material() copies once more. Otherwise the 5.0 written below would show up on the original
  // too.
  EXPECT_EQ(copy->sharedMaterial(), originalOwn) << "copied as it was";
  auto copyOwn = copy->material();
  EXPECT_NE(copyOwn, originalOwn);
  copyOwn->SetFloat("_Glow", 5.0f);
  EXPECT_EQ(originalOwn->GetFloat("_Glow"), 0.0f);
}

TEST(ShaderRegistry, FindsRegisteredShadersOfTheCurrentRuntime) {
  engine::Runtime runtime;
  EXPECT_EQ(Shader::Find("Game/Standard"), nullptr);
  auto standard = Shader::Register("Game/Standard");
  // Registering a name twice gives back the first shader, so limits set on it are kept.
  EXPECT_EQ(Shader::Register("Game/Standard"), standard);
  EXPECT_EQ(Shader::Find("Game/Standard"), standard);
  EXPECT_EQ(Material("Skin", "Game/Standard").shader(), standard);
  EXPECT_EQ(Material("Skin", "Game/Missing").shader(), nullptr);

  EXPECT_EQ(standard->maximumLOD(), Shader::kNoLimit);
  standard->set_maximumLOD(100);
  EXPECT_EQ(Shader::Find("Game/Standard")->maximumLOD(), 100);

  EXPECT_EQ(Shader::globalMaximumLOD(), Shader::kNoLimit);
  Shader::set_globalMaximumLOD(200);
  EXPECT_EQ(Shader::globalMaximumLOD(), 200);

  // The newest runtime becomes the current one. Shaders and the global limit belong to a runtime,
  // so the new one starts with neither, although the first is still alive.
  engine::Runtime other;
  EXPECT_EQ(Shader::Find("Game/Standard"), nullptr);
  EXPECT_EQ(Shader::globalMaximumLOD(), Shader::kNoLimit);
}

}  // namespace
