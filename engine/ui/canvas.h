#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode {
  // Drawn over the screen: a root canvas covers the screen, its world space is screen pixels
  // (origin at the lower-left corner), and it takes pointer input.
  ScreenSpaceOverlay,
  // Placed in the scene like any object (a bar over a fighter before a screen adopts it).
  WorldSpace,
};

// The root of a UI tree. On a RectTransform object; a root overlay canvas sizes its rectangle to
// the screen. Nested canvases only group (their sorting order is that of the root).
class Canvas : public Component {
 public:
  static glm::vec2 DefaultScreenSize() { return {1080.0f, 1920.0f}; }  // portrait

  explicit Canvas(glm::vec2 screenSize = DefaultScreenSize()) : screenSize_(screenSize) {}

  // A new object with a RectTransform and a canvas on it.
  static Ref<Canvas> Create(std::string name, glm::vec2 screenSize = DefaultScreenSize(),
                            const Ref<Transform>& parent = {});

  glm::vec2 screenSize() const { return screenSize_; }
  void set_screenSize(glm::vec2 size);
  CanvasRenderMode renderMode() const { return renderMode_; }
  void set_renderMode(CanvasRenderMode mode);
  // Higher sorting orders are drawn above lower ones and are hit first.
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int order) { sortingOrder_ = order; }

  bool isRootCanvas() const;
  // Throws std::logic_error when the object was not created with a RectTransform.
  RectTransform& rectTransform() const;

  // The active root overlay canvases of the current runtime's loaded scenes in drawing order
  // (bottom first): by sorting order, then as a search of the scenes meets them (scene load
  // order, objects parent before children). Found among the enabled canvases, not by a search.
  static std::vector<Canvas*> RootOverlaysInDrawOrder();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();

  glm::vec2 screenSize_;
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
};

}  // namespace engine
