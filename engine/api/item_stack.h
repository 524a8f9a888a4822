// A number of like items, with their wear and metadata: a plain value.
#pragma once

#include <string>
#include <string_view>

#include "support/string_map.h"

namespace loam {

class Content;
struct ItemDefinition;

class ItemStack {
 public:
  static constexpr int MAX_COUNT = 65535;
  static constexpr int MAX_WEAR = 65535;

  ItemStack() = default;
  /// Reads an item string, `name [count [wear ["metadata"]]]`. An alias gives the name it stands for, and a tool's
  /// count is 1. Text that is no item string gives the empty stack.
  ItemStack(const Content& content, std::string_view item_string);

  /// Reads back exactly. "" for the empty stack.
  std::string to_string() const;

  bool empty() const { return count_ == 0; }
  /// "" for the empty stack, which is also the name of the hand.
  const std::string& name() const { return name_; }
  int count() const { return count_; }
  int wear() const { return wear_; }

  /// Null when the stack is empty or its item is not registered.
  const ItemDefinition* definition() const;
  /// At least 1.
  int stack_max() const;
  int free_space() const;
  /// Whether name, wear and metadata are the same.
  bool stacks_with(const ItemStack& other) const;

  /// 0 or less empties the stack.
  void set_count(int count);
  /// Only tools wear. One whose wear would pass MAX_WEAR is gone.
  void add_wear(int amount);
  /// Takes up to `count` items off and gives them.
  ItemStack take_item(int count = 1);
  /// A copy of up to `count` items.
  ItemStack peek_item(int count = 1) const;
  /// Takes in what fits and gives the rest.
  [[nodiscard]] ItemStack add_item(ItemStack other);

  const Fields& meta() const { return meta_; }
  /// "" when not set. The key "" is the stack's one plain metadata text.
  std::string_view get_meta(std::string_view key) const;
  /// "" removes the key.
  void set_meta(std::string_view key, std::string_view value);

  bool operator==(const ItemStack& other) const { return count_ == other.count_ && stacks_with(other); }

 private:
  bool is_tool() const;

  const Content* content_ = nullptr;
  std::string name_;
  int count_ = 0;
  int wear_ = 0;
  Fields meta_;
};

}  // namespace loam
