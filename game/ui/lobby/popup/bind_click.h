#pragma once

#include <memory>
#include <utility>

#include "engine/ui/button.h"

namespace UI::Popup {

// Makes `handler` a click handler of `button` for as long as `owner` lives; the button holds the
// owner weakly, so a button that outlives its popup clicks into nothing. An unset button is
// left alone.
template <class Handler>
void BindClick(const engine::Ref<engine::Button>& button, engine::Component& owner, Handler handler) {
  if (!button) return;
  button->onClick().AddListener(
      [weak = std::weak_ptr<engine::Object>(owner.shared_from_this()), handler = std::move(handler)] {
        auto alive = weak.lock();
        if (alive && !alive->IsDestroyed()) handler();
      });
}

}  // namespace UI::Popup
