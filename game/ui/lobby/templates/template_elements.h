#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/resources/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace UI::Templates {

// The pieces the lobby's screen templates are built from. Their fixed pictures come from the
// shipped atlas of collection panels and icons, loaded once per template build; a name the atlas
// lacks leaves the picture empty.
class TemplateSprites {
 public:
  TemplateSprites();
  engine::SpritePtr Get(std::string_view name) const;

 private:
  std::shared_ptr<const engine::SpriteAtlas> atlas_;
};

// An element of the canvas under `parent`, `size` canvas units wide and high.
engine::Ref<engine::GameObject> Element(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                        glm::vec2 size = {100.0f, 100.0f});
engine::Ref<engine::Text> TextElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                      std::string text = {});
// A picture with the sprite of that name (an empty name: none yet, the screen sets it).
engine::Ref<engine::Image> ImageElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                        const TemplateSprites& sprites, std::string_view sprite = {});
// A button drawn by the sprite of that name.
engine::Ref<engine::Button> ButtonElement(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                          const TemplateSprites& sprites, std::string_view sprite);

// Draws an existing element with the sprite of that name and makes it a button.
engine::Ref<engine::Button> MakeButton(engine::GameObject& element, const TemplateSprites& sprites, std::string_view sprite);

}  // namespace UI::Templates
