#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/resources/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Small builders the fight screens' templates share: screen-space objects with one widget each.
namespace UI::Screen::Elements {

inline engine::Ref<engine::GameObject> Element(const std::string& name, const engine::Ref<engine::Transform>& parent) {
  return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// Anchors the object's rectangle at a point of its parent (0..1 each way) with a size in pixels.
inline void Place(const engine::Ref<engine::GameObject>& object, glm::vec2 anchor, glm::vec2 size) {
  auto rect = object->transformRef().As<engine::RectTransform>();
  rect->set_anchorMin(anchor);
  rect->set_anchorMax(anchor);
  rect->set_sizeDelta(size);
}

// Stretches the object's rectangle over its whole parent.
inline void Fill(const engine::Ref<engine::GameObject>& object) {
  auto rect = object->transformRef().As<engine::RectTransform>();
  rect->set_anchorMin({0.0f, 0.0f});
  rect->set_anchorMax({1.0f, 1.0f});
  rect->set_sizeDelta({0.0f, 0.0f});
}

inline engine::Ref<engine::Text> Label(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                       const std::string& text = "") {
  auto label = Element(name, parent)->AddComponent<engine::Text>();
  label->set_text(text);
  return label;
}

inline engine::Ref<engine::Image> Picture(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                          engine::SpritePtr sprite = {}) {
  auto image = Element(name, parent)->AddComponent<engine::Image>();
  image->set_sprite(std::move(sprite));
  return image;
}

// A horizontally filled bar, empty.
inline engine::Ref<engine::Image> FilledBar(const std::string& name, const engine::Ref<engine::Transform>& parent) {
  auto bar = Picture(name, parent);
  bar->set_type(engine::Image::Type::Filled);
  bar->set_fillMethod(engine::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  return bar;
}

// A button with its caption.
inline engine::Ref<engine::Button> CaptionButton(const std::string& name, const engine::Ref<engine::Transform>& parent,
                                                 const std::string& caption) {
  auto object = Element(name, parent);
  auto button = object->AddComponent<engine::Button>();
  Label("Caption", object->transformRef(), caption);
  return button;
}

}  // namespace UI::Screen::Elements
