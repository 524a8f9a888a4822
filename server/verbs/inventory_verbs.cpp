// Handling items and forms.
#include <algorithm>

#include "engine/api/item_name.h"
#include "engine/headless/items/recipe_book.h"
#include "server/shown_grid.h"
#include "server/suggestion.h"
#include "server/verbs/verbs.h"

namespace loam {
namespace {

constexpr std::string_view MAIN = "main";

/// The first slot that holds an item; the name "" finds an empty one.
int slot_holding(const Console& console, std::string_view name) {
  const std::vector<ItemStack> stacks = console.player().get_inventory().get_list(MAIN);
  const auto found = std::ranges::find(stacks, console.core.content.resolve_alias(name), &ItemStack::name);
  if (found != stacks.end()) return static_cast<int>(found - stacks.begin());
  if (name.empty()) throw Refused("no slot is empty");
  throw Refused(console.player().name(), " has no ", item_named(console.core, name).name);
}

void wield(Console& console, Words& words) {
  const std::optional<int> index = parse_number(words.peek()) ? std::optional(words.integer("INDEX", 1)) : std::nullopt;
  const std::string_view name = index ? "" : words.word("INDEX, ITEM or hand");
  words.end();
  insist(console.client().wield(index ? *index - 1 : slot_holding(console, name == "hand" ? "" : name)));

  const ItemStack stack = console.player().get_wielded_item();
  console.output.note("wielding ", stack.empty() ? "nothing" : stack.to_string());
}

std::optional<int> read_last_count(Words& words) {
  if (words.empty()) return {};
  const int count = words.integer("COUNT", 1);
  words.end();
  return count;
}

void drop(Console& console, Words& words) {
  const std::optional<int> count = read_last_count(words);
  insist(console.client().drop(count));
}

/// A mistyped inventory or list is refused with the nearest name; the engine checks all the rest.
void require_list(const Console& console, const headless::Slot& slot) {
  const Inventory* inventory = console.inventory(slot.location);
  if (!inventory || inventory->contains(slot.list)) return;
  Names lists;
  for (const auto& [name, list] : *inventory) lists.push_back(name);
  throw Refused("there is no list ", cited(slot.list), suggestion(slot.list, lists));
}

void put(Console& console, Words& words) {
  const headless::Slot from = words.slot();
  const headless::Slot to = words.slot();
  const std::optional<int> count = read_last_count(words);
  require_list(console, from);
  require_list(console, to);
  insist(console.client().put(from, to, count));
}

/// Rows of item names, "" for an empty cell.
std::vector<Names> read_pattern(const Core& core, std::string_view text) {
  std::vector<Names> pattern;
  for (const std::string& row : split(text, "/", EmptyPieces::keep)) {
    pattern.emplace_back();
    if (row.empty()) throw unexpected(text, "PATTERN (such as a,-,a/b,b,b)");
    for (const std::string& cell : split(row, ",", EmptyPieces::keep)) {
      if (cell.empty()) throw unexpected(text, "PATTERN (with - for an empty cell)");
      pattern.back().push_back(cell == "-" ? "" : is_group_name(cell) ? cell : item_named(core, cell).name);
    }
  }
  return pattern;
}

/// Where a client lets its player lay the pattern: on the crafting grid of the open form, or else of the inventory
/// form. Gives it as rows of the whole list; throws Refused, saying where a grid that takes it is found, when it does
/// not fit.
std::vector<Names> onto_shown_grid(const Console& console, const std::vector<Names>& pattern) {
  headless::Connection& client = console.client();
  const Inventory* lists = console.inventory(InventoryLocation::of_player(client.player().name()));
  const InventoryList* craft_list = lists ? lookup(*lists, "craft") : nullptr;
  const int columns = craft_list ? headless::columns_of(*craft_list) : headless::CRAFT_GRID_SIDE;
  const int slots = craft_list ? static_cast<int>(craft_list->stacks.size()) : 0;

  const std::optional<headless::ShownForm>& open = client.open_form();
  const std::string& inventory_form = client.player().get_inventory_formspec();
  const ShownGrid grid(open ? open->formspec : inventory_form, slots);
  if (auto laid = grid.lay(pattern, columns)) return *laid;

  const int width = static_cast<int>(std::ranges::max(pattern, {}, &Names::size).size());
  const int height = static_cast<int>(pattern.size());
  const bool is_inventory_form = !open || open->name.empty();
  std::string reason = concat("the pattern needs a ", grid_size(width, height), " grid; ",
                              is_inventory_form ? "the inventory form" : concat("form ", open->name), " shows ",
                              grid.width() > 0 ? grid_size(grid.width(), grid.height()) : "no crafting grid");
  const ShownGrid behind(inventory_form, slots);
  if (!is_inventory_form && behind.lay(pattern, columns))
    reason +=
        concat("; the inventory form shows ", grid_size(behind.width(), behind.height()), " once that form is closed");
  else if (console.core.content.find_item("default:workbench") && width <= columns && height * columns <= slots)
    reason += concat("; a workbench shows ", grid_size(columns, slots / columns));
  throw Refused(reason);
}

StringMap<int> count_items(const InvRef& inventory) {
  StringMap<int> counts;
  for (const std::string_view list : {MAIN, std::string_view("craft")})
    for (const ItemStack& stack : inventory.get_list(list)) counts[stack.name()] += stack.count();
  return counts;
}

void craft(Console& console, Words& words) {
  auto pattern = words.empty() ? std::vector<Names>() : read_pattern(console.core, words.word("PATTERN"));
  words.end();
  if (!pattern.empty()) pattern = onto_shown_grid(console, pattern);
  const InvRef inventory = console.player().get_inventory();
  StringMap<int> before = count_items(inventory);
  insist(console.client().craft(pattern));

  for (const auto& [name, count] : count_items(inventory))
    if (count > before[name]) console.output.note("crafted ", count - before[name], ' ', name);
}

void submit(Console& console, Words& words) {
  const bool is_relative = words.at_position() && contains(words.peek(), "~");
  const std::string form = is_relative ? shown(words.cell()) : std::string(words.word("FORM"));
  const Fields fields = words.fields();
  insist(console.client().submit(form == "-" ? "" : form, fields));
}

constexpr Verb VERBS[] = {
    {"wield", "INDEX | ITEM | hand", "take that slot in hand; the first with the item; an empty one", wield,
     item_names},
    {"drop", "[COUNT]", "drop from the wielded stack, all of it by default", drop},
    {"put", "SLOT SLOT [COUNT]", "move items, all by default", put},
    {"craft", "[PATTERN]", "craft once; a PATTERN first fills the grid that the open form shows", craft, item_names},
    {"submit", "FORM [FIELD=VALUE]...", "send a form's fields; - is the inventory form; quit=true closes", submit},
};

}  // namespace

Topic inventory_verbs() { return {"Items and forms", VERBS}; }

}  // namespace loam
