// Named ratings: the groups of an item, the armor groups of an object, the damage groups of a tool.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace loam {

class Groups {
 public:
  struct Entry {
    Entry(std::string_view name, double value) : name(name), value(value) {}
    Entry(std::string_view name, int value) : name(name), value(value) {}
    bool operator==(const Entry&) const = default;

    std::string name;
    double value;
  };

  Groups() = default;
  Groups(std::initializer_list<Entry> entries);

  /// Whether the group is given at all, if only with 0.
  bool has(std::string_view name) const;
  /// 0 when the group is not given.
  double value(std::string_view name) const;
  /// The whole part of the value.
  int rating(std::string_view name) const;

  void set(std::string_view name, double value);
  /// These groups with `more` added; where both give a group, `more` wins.
  Groups with(const Groups& more) const;

  /// In the order of their names.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const Groups&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace loam
