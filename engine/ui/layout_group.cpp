#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::vector<Ref<RectTransform>> LayoutGroup::Elements() const {
  std::vector<Ref<RectTransform>> elements;
  Transform& self = transform();
  for (int i = 0; i < self.childCount(); ++i) {
    Ref<Transform> child = self.GetChild(i);
    if (!child->owner().activeSelf()) continue;
    if (auto rect = child.As<RectTransform>()) elements.push_back(rect);
  }
  return elements;
}

}  // namespace engine
