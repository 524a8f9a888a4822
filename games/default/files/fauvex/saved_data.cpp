// A mob as text, for the map and for the egg of a captured one. A field is written only where it differs from a new
// mob's, so a mob follows later changes of its definition. What is read back may be anything at all.
#include <algorithm>
#include <span>

#include "fauvex/mob.h"

namespace loam::mobs {
namespace {

// Each form writes a field, and reads it back or else leaves it alone.

struct Flag {
  Record write(bool value) const { return value; }
  // A missing or mistyped record yields no boolean, and the mob keeps the value it had.
  void read(const Record& saved, bool& value) const { value = saved.boolean().value_or(value); }
};

struct Number {
  double low = 0, high = 1e9;

  Record write(double value) const { return value; }
  template <class Value>
  void read(const Record& saved, Value& value) const {
    // Clamping comes before the cast because converting a double that an integer cannot hold is
    // undefined. The default limit of 1e9 fits a 32-bit int.
    if (const auto number = saved.number()) value = static_cast<Value>(std::clamp(*number, low, high));
  }
};

struct Text {
  // Takes an optional so that one form serves plain strings and optional ones; an unset one
  // becomes an empty record.
  Record write(const std::optional<std::string>& value) const { return value ? Record(*value) : Record(); }
  void read(const Record& saved, auto& value) const {
    if (auto text = saved.text()) value = std::move(*text);
  }
};

struct Texts {
  Record write(const Names& value) const { return Record::list(value); }
  void read(const Record& saved, Names& value) const {
    // Texts are appended to whatever the list already holds, and items that are not text are
    // skipped.
    for (const Record& item : saved.items())
      if (auto text = item.text()) value.push_back(std::move(*text));
  }
};

struct Size {
  Record write(Vec2 value) const { return Record::table().set("x", value.x).set("y", value.y); }
  void read(const Record& saved, Vec2& value) const {
    Number().read(saved["x"], value.x);
    Number().read(saved["y"], value.y);
  }
};

/// An enum, by the names of its values.
struct Word {
  // Positions in the list are the enum's values: in `ORDERS`, "follow" is found at index 1 and
  // cast from 1. Reordering either side alone would change the meaning of saved mobs.
  std::span<const std::string_view> names;

  Record write(auto value) const { return names[static_cast<size_t>(value)]; }
  template <class Enum>
  void read(const Record& saved, Enum& value) const {
    // Missing text is looked up as "?", which no list contains. An empty string would not do,
    // since it is a real name in `TYPES` and `ORDERS` and would reset the field to its first
    // value.
    const auto found = std::ranges::find(names, saved.text().value_or("?"));
    if (found != names.end()) value = static_cast<Enum>(found - names.begin());
  }
};

struct Mode {
  Record write(DogshootMode value) const { return static_cast<int>(value); }
  // Any number but 1 or 2 is ignored, so no invalid mode can be cast into being.
  void read(const Record& saved, DogshootMode& value) const {
    if (saved.integer() == 1) value = DogshootMode::shoot;
    if (saved.integer() == 2) value = DogshootMode::melee;
  }
};

// These words are written into saves, so changing one makes older mobs lose that value on loading.
constexpr std::string_view STATES[] = {"stand", "walk", "runaway", "attack", "flop", "die"};
constexpr std::string_view TYPES[] = {"", "animal", "monster", "npc"};
constexpr std::string_view ORDERS[] = {"", "follow", "stand"};

constexpr Number BRIEF_TIME{0, 100};

// The one list that both saving and loading walk, so a field added here is handled in both
// directions. The visitor receives the key, a pointer to the member and the form that converts it.
// The keys are the saved format and need not match the members, as "protected" shows. Under a
// renamed key, old data would no longer reach its field and would be carried along as another
// module's.
void for_each_saved_field(auto visit) {
  visit("state", &MobFields::state, Word{STATES});
  visit("health", &MobFields::health, Number{.low = -1});

  visit("type", &MobFields::type, Word{TYPES});
  visit("passive", &MobFields::passive, Flag());
  visit("order", &MobFields::order, Word{ORDERS});
  visit("dogshoot_switch", &MobFields::dogshoot_switch, Mode());
  visit("walk_velocity", &MobFields::walk_velocity, Number{-100, 100});
  visit("stepheight", &MobFields::stepheight, Number{0, 16});
  visit("rotate", &MobFields::rotate, Number{-2 * PI, 2 * PI});
  visit("lifetimer", &MobFields::lifetimer, Number());

  visit("timer", &MobFields::timer, BRIEF_TIME);
  visit("node_timer", &MobFields::node_timer, BRIEF_TIME);
  visit("pause_timer", &MobFields::pause_timer, BRIEF_TIME);
  visit("env_damage_timer", &MobFields::env_damage_timer, BRIEF_TIME);
  visit("runaway_timer", &MobFields::runaway_timer, BRIEF_TIME);
  visit("htimer", &MobFields::htimer, BRIEF_TIME);
  visit("time_of_day", &MobFields::time_of_day, Number{0, 1});
  visit("jump_count", &MobFields::jump_count, Number());
  visit("facing_fence", &MobFields::facing_fence, Flag());
  visit("v_start", &MobFields::v_start, Flag());
  visit("blinktimer", &MobFields::blinktimer, BRIEF_TIME);
  visit("blinkstatus", &MobFields::blinkstatus, Flag());
  visit("dogshoot_count", &MobFields::dogshoot_count, Number());

  visit("hornytimer", &MobFields::hornytimer, Number());
  visit("horny", &MobFields::horny, Flag());
  visit("child", &MobFields::child, Flag());
  visit("food", &MobFields::food, Number());
  visit("tamed", &MobFields::tamed, Flag());
  visit("owner", &MobFields::owner, Text());
  visit("protected", &MobFields::is_protected, Flag());
  visit("gotten", &MobFields::gotten, Flag());
  visit("remove_ok", &MobFields::remove_ok, Flag());
  visit("on_spawn_run", &MobFields::on_spawn_run, Flag());
  visit("has_dropped", &MobFields::has_dropped, Flag());

  visit("nametag", &MobFields::nametag, Text());
  visit("nametag2", &MobFields::nametag2, Text());
  visit("base_texture", &MobFields::base_texture, Texts());
  visit("base_size", &MobFields::base_size, Size());
}

}  // namespace

// Layers are written from weakest to strongest: fields kept from loading, then the kind's own
// state, then the framework's. On a shared key the later one wins.
std::string Mob::snapshot() const {
  Record saved = other_fields_;
  if (own_state_) own_state_->save(saved);

  // A new set of fields built from the same kind is the baseline for what counts as changed.
  const MobFields fresh(kind);
  for_each_saved_field([&](std::string_view key, auto field, auto form) {
    if (this->*field != fresh.*field) saved.set(key, form.write(this->*field));
  });
  // Read back, a health of 0 alone would be drawn anew.
  saved.set("state", Word{STATES}.write(health > 0 ? state : MobState::die));
  return serialize(saved);
}

// Text that does not decode to a table leaves the mob as it was built. Otherwise each field is
// read on its own, so one bad value does not spoil the rest.
void Mob::restore(std::string_view staticdata) {
  std::optional<Record> saved = deserialize(staticdata);
  if (!saved || !saved->is_table()) return;

  for_each_saved_field([&](std::string_view key, auto field, auto form) {
    form.read((*saved)[key], this->*field);
    // Handled keys are cleared so that they do not end up in `other_fields_`. `snapshot` starts
    // from those and skips fields at their default, so a leftover `tamed` would be saved again
    // after the mob had gone back to untamed.
    saved->set(key, {});
  });
  // Copied field by field, which leaves behind the room that the framework's fields took.
  for (const auto& [key, value] : saved->fields()) other_fields_.set(key, value);
}

}  // namespace loam::mobs
