/*
 * Makes the basic canvas elements that the lobby templates are assembled from. Element creates the
 * sized object, the text, image and button helpers add their components to it, and TemplateSprites
 * finds their pictures by name in one atlas.
 */
#include "game/ui/lobby/templates/template_elements.h"

#include "game/data/atlas_loader.h"

namespace UI::Templates {

TemplateSprites::TemplateSprites()
    : atlas_(Data::AtlasLoader::LoadAtlas(Data::AtlasLoader::CollectionPanelAndIconAtlasName)) {}

engine::SpritePtr TemplateSprites::Get(std::string_view name) const {
  // An atlas that did not load and an empty name both give a null sprite, so callers may pass
  // either without a check.
  return atlas_ && !name.empty() ? atlas_->GetSprite(name) : nullptr;
}

engine::Ref<engine::GameObject> Element(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                        glm::vec2 size) {
  // The object is created with a RectTransform, which the cast on the next line relies on to set
  // the size.
  auto object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
  object->transformRef().As<engine::RectTransform>()->set_sizeDelta(size);
  return object;
}

engine::Ref<engine::Text> TextElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                      std::string text) {
  auto label = Element(name, parent, {240.0f, 60.0f})->AddComponent<engine::Text>();
  label->set_text(std::move(text));
  return label;
}

engine::Ref<engine::Image> ImageElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                        const TemplateSprites& sprites, std::string_view sprite) {
  // Keeps Element's default size of 100 by 100, whatever the sprite's size; MakeButton instead
  // resizes to the sprite.
  auto image = Element(name, parent)->AddComponent<engine::Image>();
  image->set_sprite(sprites.Get(sprite));
  return image;
}

engine::Ref<engine::Button> ButtonElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                          const TemplateSprites& sprites, std::string_view sprite) {
  return MakeButton(*Element(name, parent), sprites, sprite);
}

// Adds both an Image and a Button to the element, so pass one that has neither yet. The native
// size replaces the size the element was created with.
engine::Ref<engine::Button> MakeButton(engine::GameObject& element, const TemplateSprites& sprites,
                                       std::string_view sprite) {
  auto image = element.AddComponent<engine::Image>();
  image->set_sprite(sprites.Get(sprite));
  image->SetNativeSize();
  return element.AddComponent<engine::Button>();
}

}  // namespace UI::Templates
