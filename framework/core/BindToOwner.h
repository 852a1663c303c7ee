#pragma once

#include <functional>
#include <utility>

#include "engine/core/Component.h"

namespace Quillmark {

// Binds a callable to a component's handle: calling the result runs `fn` while the
// component lives and does nothing once it is gone, so replies, timers and events that
// outlive a screen never reach a destroyed one. The callable may capture `this` of the
// owner. Any result of `fn` is dropped.
template <typename F>
auto BindToOwner(const engine::Component& owner, F fn) {
  return [handle = owner.GetHandle(), fn = std::move(fn)](auto&&... args) mutable {
    if (engine::Object::Resolve(handle)) std::invoke(fn, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace Quillmark
