/*
 * Holds a label's string, font size and alignment as plain state; the setters store what they are
 * given without checking it.
 */
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label.
class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  // Taken by value and moved in, so a temporary string is not copied.
  void set_text(std::string text) { text_ = std::move(text); }
  float fontSize() const { return fontSize_; }
  void set_fontSize(float size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void set_alignment(TextAlignment alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  float fontSize_ = 36.0f;
  TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace engine
