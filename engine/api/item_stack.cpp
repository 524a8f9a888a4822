/*
 * Reads a stack from an item string, writes it back, and moves items between stacks. The string is
 * positional: name, count, wear and metadata are taken off its front in turn, and one malformed
 * part leaves the whole stack empty. A count that falls to 0 resets the stack, so no name, wear or
 * metadata stays behind. Merging rests on take_item, which in turn uses peek_item and set_count.
 */
#include "engine/api/item_stack.h"

#include <algorithm>

#include "engine/api/content.h"
#include "support/text.h"

namespace loam {
namespace {

constexpr int UNKNOWN_ITEM_STACK_MAX = 64;

/// `fallback` when the text has ended; nothing when its next word is no whole number from 0 up.
std::optional<int> take_amount(std::string_view& text, int fallback, int most) {
  if (text.empty()) return fallback;
  const auto number = parse_number(take_word(text));
  if (!number || *number < 0 || *number != std::floor(*number)) return {};
  return std::min(to_int(*number), most);
}

/// Either the plain text alone, "text", or pairs, "key"="value" "key"="value".
std::optional<Fields> parse_meta(std::string_view text) {
  Fields meta;
  for (; !text.empty(); text = trim(text)) {
    std::string key;
    // The quoted text is a key only when "=" follows; otherwise it is the value of the key "".
    auto value = take_quoted(text);
    if (value && text.starts_with('=')) {
      key = std::move(*value);
      text.remove_prefix(1);
      value = take_quoted(text);
    }
    if (!value) return {};
    // Empty values are dropped, as in set_meta, so that a missing and an empty value cannot keep
    // two stacks apart.
    if (!value->empty()) meta[key] = std::move(*value);
  }
  return meta;
}

}  // namespace

ItemStack::ItemStack(const Content& content, std::string_view item_string) {
  std::string_view rest = trim(item_string);
  const std::string_view name = content.resolve_alias(take_word(rest));
  const auto count = take_amount(rest, 1, MAX_COUNT);
  const auto wear = take_amount(rest, 0, MAX_WEAR);
  auto meta = parse_meta(rest);
  if (name.empty() || count.value_or(0) == 0 || !wear || !meta) return;

  content_ = &content;
  name_ = name;
  count_ = *count;
  wear_ = *wear;
  meta_ = std::move(*meta);
  // Comes last because is_tool finds the definition through the fields set above. A tool given
  // with count 5 becomes 1.
  if (is_tool()) count_ = 1;
}

std::string ItemStack::to_string() const {
  std::string text = name_;
  // Metadata can only follow a count and a wear, so one unworn item with the text "hi" ends in 1 0
  // "hi".
  const bool writes_wear = wear_ != 0 || !meta_.empty();
  if (count_ > 1 || writes_wear) text += concat(' ', count_);
  if (writes_wear) text += concat(' ', wear_);
  for (const auto& [key, value] : meta_) text += concat(' ', key.empty() ? "" : quote(key) + '=', quote(value));
  return text;
}

const ItemDefinition* ItemStack::definition() const { return empty() ? nullptr : content_->find_item(name_); }

bool ItemStack::is_tool() const {
  const ItemDefinition* item = definition();
  return item && item->type == ItemType::tool;
}

int ItemStack::stack_max() const {
  const ItemDefinition* item = definition();
  return item ? std::clamp(item->stack_max, 1, MAX_COUNT) : UNKNOWN_ITEM_STACK_MAX;
}

// The count may exceed the item's maximum, since set_count caps it at MAX_COUNT alone.
int ItemStack::free_space() const { return std::max(0, stack_max() - count_); }

bool ItemStack::stacks_with(const ItemStack& other) const {
  return name_ == other.name_ && wear_ == other.wear_ && meta_ == other.meta_;
}

void ItemStack::set_count(int count) {
  if (count <= 0)
    *this = {};
  else if (!empty())
    count_ = std::min(count, MAX_COUNT);
}

void ItemStack::add_wear(int amount) {
  if (!is_tool()) return;
  // Wear of exactly MAX_WEAR is kept; one more destroys the tool. Comparing with the difference
  // avoids overflow for a large amount. A negative amount repairs, down to 0.
  if (amount > MAX_WEAR - wear_)
    *this = {};
  else
    wear_ = std::max(0, wear_ + amount);
}

ItemStack ItemStack::take_item(int count) {
  ItemStack taken = peek_item(count);
  set_count(count_ - taken.count_);
  return taken;
}

ItemStack ItemStack::peek_item(int count) const {
  ItemStack copy = *this;
  // Asking for 10 of 7 gives 7; asking for 0 or less gives an empty stack.
  copy.set_count(std::min(count, count_));
  return copy;
}

ItemStack ItemStack::add_item(ItemStack other) {
  // An empty stack has no definition, so the limit must come from `other`.
  if (empty())
    *this = other.take_item(other.stack_max());
  else if (stacks_with(other))
    count_ += other.take_item(free_space()).count_;
  return other;
}

// The view points into the metadata, so copy it before changing the stack.
std::string_view ItemStack::get_meta(std::string_view key) const {
  const std::string* value = lookup(meta_, key);
  return value ? std::string_view(*value) : std::string_view();
}

void ItemStack::set_meta(std::string_view key, std::string_view value) {
  if (value.empty())
    erase_key(meta_, key);
  else if (!empty())
    meta_.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace loam
