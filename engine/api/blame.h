// The record of whose code is running, so that an error can be laid at the right module's door.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

namespace loam {

/// The origin of what is registered while no module loads.
inline constexpr std::string_view NO_MODULE = "??";

/// Module names are views of texts that the rules keep for the whole run.
class Blame {
 public:
  std::string_view module() const { return module_; }

  /// Calls `function` in the name of `module`. An exception leaves the blame where it arose.
  template <class Function, class... Args>
  auto run_as(std::string_view module, const Function& function, Args&&... args) {
    const std::string_view outer = module_;
    set(module);
    if constexpr (std::is_void_v<std::invoke_result_t<const Function&, Args...>>) {
      function(std::forward<Args>(args)...);
      set(outer);
    } else {
      auto result = function(std::forward<Args>(args)...);
      set(outer);
      return result;
    }
  }

  /// Told of every change before it is made; "" is the engine itself.
  std::function<void(std::string_view from, std::string_view to)> on_change;

 private:
  void set(std::string_view module) {
    if (on_change) on_change(module_, module);
    module_ = module;
  }

  std::string_view module_;
};

}  // namespace loam
