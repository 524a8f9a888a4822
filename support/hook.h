// Turns a named function into a hook by giving it its first argument.
#pragma once

#include <functional>
#include <utility>

namespace loam {

/// hook(construct_chest, core) calls construct_chest(core, ...); hook(&Farming::grow_plant, *this) calls the method.
/// `owner` must outlive the hook, as a Core and its modules do. An entity does not.
template <class Function, class Owner>
auto hook(Function function, Owner& owner) {
  return [function, &owner]<class... Args>(Args&&... args) -> decltype(auto) {
    return std::invoke(function, owner, std::forward<Args>(args)...);
  };
}

}  // namespace loam
