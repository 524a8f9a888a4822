// The fields that a module puts on a definition for itself, keyed by their type, so that no other layer knows them.
#pragma once

#include <any>
#include <utility>
#include <vector>

namespace loam {

/// Written as a list of values: .extras = {Soil{...}, Growth{...}}.
class Extras {
 public:
  Extras() = default;
  Extras(std::initializer_list<std::any> values) : values_(values) {}

  template <class T>
  const T* find() const {
    for (const std::any& value : values_)
      if (const T* found = std::any_cast<T>(&value)) return found;
    return nullptr;
  }

  template <class T>
  void set(T value) {
    std::erase_if(values_, [](const std::any& old) { return std::any_cast<T>(&old) != nullptr; });
    values_.emplace_back(std::move(value));
  }

 private:
  std::vector<std::any> values_;
};

}  // namespace loam
