#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/ui/button.h"

namespace UI::Popup {

// `handler` as a callback that does nothing once `owner` is gone; the callback holds the owner
// weakly, so whoever keeps it (a button, the ad manager) does not keep the owner alive.
template <class Handler>
std::function<void()> WhileAlive(engine::Component& owner, Handler handler) {
  return [weak = std::weak_ptr<engine::Object>(owner.shared_from_this()), handler = std::move(handler)] {
    auto alive = weak.lock();
    if (alive && !alive->IsDestroyed()) handler();
  };
}

// Makes `handler` a click handler of `button` for as long as `owner` lives. An unset button is
// left alone.
template <class Handler>
void BindClick(const engine::Ref<engine::Button>& button, engine::Component& owner, Handler handler) {
  if (button) button->onClick().AddListener(WhileAlive(owner, std::move(handler)));
}

}  // namespace UI::Popup
