// Handling items and forms.
#include <algorithm>

#include "engine/api/item_name.h"
#include "engine/headless/items/recipe_book.h"
#include "engine/headless/players/admission.h"
#include "server/glance.h"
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
  const ItemStack wielded = console.player().get_wielded_item();
  const Glance glance(console, {});
  insist(console.client().drop(count));
  if (!console.current_player()) return;
  if (Glance(console, {}) == glance) throw Refused(title_of(wielded), " cannot be dropped");
  // As a put that moves fewer than asked, a drop of more than the hand holds says so; what was dropped stays dropped.
  if (count && *count > wielded.count() && console.player().get_wielded_item().empty())
    throw Refused("only ", wielded.count(), " of ", *count, " dropped: there were no more");
}

/// A mistyped inventory or list is refused with the nearest name; the engine checks all the rest.
void require_list(const Console& console, const headless::Slot& slot) {
  const Inventory* inventory = console.inventory(slot.location);
  if (!inventory || inventory->contains(slot.list)) return;
  Names lists;
  for (const auto& [name, list] : *inventory) lists.push_back(name);
  throw Refused("there is no list ", cited(slot.list), suggestion(slot.list, lists));
}

/// As a line names it: [PLACE/]LIST:INDEX.
std::string slot_title(const headless::Slot& slot) {
  const InventoryLocation& place = slot.location;
  const std::string owner = place.kind == InventoryLocation::Kind::node       ? concat(shown(place.pos), '/')
                            : place.kind == InventoryLocation::Kind::detached ? concat(place.name, '/')
                                                                              : std::string();
  return concat(owner, slot.list, ':', slot.index + 1);
}

/// Empty where there is no such slot.
ItemStack stack_in(const Console& console, const headless::Slot& slot) {
  const Inventory* inventory = console.inventory(slot.location);
  const InventoryList* list = inventory ? lookup(*inventory, slot.list) : nullptr;
  const auto index = static_cast<size_t>(slot.index);
  return list && index < list->stacks.size() ? list->stacks[index] : ItemStack();
}

/// How many of a stack a slot can take, whatever the rules of its inventory say.
int room_for(const ItemStack& stack, const ItemStack& there) {
  if (there.empty()) return stack.stack_max();
  return there.stacks_with(stack) ? std::max(0, stack.stack_max() - there.count()) : 0;
}

struct Stacks {
  ItemStack from, to;
};

/// A move that the rules limited or declined says how many moved, and why no more. What moved either left the source
/// or arrived: a creative inventory gives without losing, and a bin takes without keeping. Items of one name that
/// differ in wear or metadata are other items, as two worn picks or two captured animals are.
void require_moved(const headless::Slot& to, const Stacks& before, const Stacks& after, int asked) {
  const ItemStack& source = before.from;
  const ItemStack& destination = before.to;
  const auto held = [&](const ItemStack& stack) { return stack.stacks_with(source) ? stack.count() : 0; };
  const int moved = std::max(held(source) - held(after.from), held(after.to) - held(destination));
  if (moved >= asked) return;
  const std::string slot = slot_title(to);
  if (moved <= 0 && !destination.empty() && !destination.stacks_with(source))
    throw Refused("nothing moved: the stacks may not change places with ", slot);
  if (moved <= 0) throw Refused("nothing moved: ", slot, " does not take ", source.name());
  const std::string only = concat("only ", moved, " of ", asked, " moved: ");
  if (moved == source.count()) throw Refused(only, "there were no more");
  if (moved == room_for(source, destination)) throw Refused(only, slot, " had room for no more");
  throw Refused(only, slot, " takes no more");
}

bool is_same_slot(const headless::Slot& one, const headless::Slot& other) {
  return one.location == other.location && one.list == other.list && one.index == other.index;
}

void put(Console& console, Words& words) {
  const headless::Slot from = words.slot();
  const headless::Slot to = words.slot();
  const std::optional<int> count = read_last_count(words);
  require_list(console, from);
  require_list(console, to);
  if (is_same_slot(from, to)) throw Refused("nothing moved: that is the same slot");

  const Stacks before{stack_in(console, from), stack_in(console, to)};
  insist(console.client().put(from, to, count));
  // Taking from the crafting result crafts the whole of it, however many were asked for.
  const bool crafts = from.list == "craftpreview";
  const Stacks after{stack_in(console, from), stack_in(console, to)};
  require_moved(to, before, after, crafts ? 1 : count.value_or(before.from.count()));
  if (!before.to.empty() && after.from == before.to && after.to == before.from)
    console.output.note(slot_title(from), " and ", slot_title(to), " changed places: ", after.to.to_string(), " went, ",
                        after.from.to_string(), " came");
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

/// By the item string of one of them, so that items of a name that differ in wear or metadata count apart.
StringMap<int> count_items(const InvRef& inventory) {
  StringMap<int> counts;
  for (const std::string_view list : {MAIN, std::string_view("craft")})
    for (const ItemStack& stack : inventory.get_list(list))
      if (!stack.empty()) counts[stack.peek_item().to_string()] += stack.count();
  return counts;
}

void craft(Console& console, Words& words) {
  auto pattern = words.empty() ? std::vector<Names>() : read_pattern(console.core, words.word("PATTERN"));
  words.end();
  // The death form shows no crafting grid, but that is not why nothing is crafted.
  insist(headless::require_alive(console.player()));
  if (!pattern.empty()) pattern = onto_shown_grid(console, pattern);
  const InvRef inventory = console.player().get_inventory();
  StringMap<int> before = count_items(inventory);
  insist(console.client().craft(pattern));

  for (const auto& [item, count] : count_items(inventory))
    if (count > before[item]) console.output.note("crafted ", count - before[item], ' ', item);
}

/// A client sends only the fields of a form on its screen; the inventory form is always at hand.
void require_open(const Console& console, std::string_view form) {
  const std::optional<headless::ShownForm>& open = console.client().open_form();
  const std::optional<Vec3> pos = string_to_pos(form);
  if (form == "-" || (open && open->name == (pos ? headless::node_form_name(to_node(*pos)) : form))) return;
  throw Refused("form ", cited(form), " is not open; ",
                !open                ? "no form is"
                : open->name.empty() ? "the inventory form is"
                                     : concat(cited(open->name), " is"));
}

void submit(Console& console, Words& words) {
  // A node's form is named by its position, which must lie in the map like any other.
  const bool is_position = words.at_position() && (contains(words.peek(), "~") || string_to_pos(words.peek()));
  const std::string form = is_position ? shown(words.cell()) : std::string(words.word("FORM"));
  const Fields fields = words.fields();
  require_open(console, form);
  insist(console.client().submit(form == "-" ? "" : form, fields));
}

constexpr Verb VERBS[] = {
    {"wield", "INDEX | ITEM | hand", "take that slot in hand; the first with the item; an empty one", wield,
     item_names},
    {"drop", "[COUNT]", "drop from the wielded stack, all of it by default", drop},
    {"put", "SLOT SLOT [COUNT]", "move items, all by default", put},
    {"craft", "[PATTERN]", "craft once; a PATTERN first fills the grid that the open form shows", craft, item_names},
    {"submit", "FORM [FIELD=VALUE]...", "send the open form's fields; - is the inventory form; quit=true closes",
     submit},
};

}  // namespace

Topic inventory_verbs() { return {"Items and forms", VERBS}; }

}  // namespace loam
