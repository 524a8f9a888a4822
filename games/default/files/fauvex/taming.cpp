// Feeding and taming a mob, and what its owner can do then: name it and protect it.
#include <algorithm>

#include "engine/api/item_name.h"
#include "fauvex/mobs.h"
#include "support/form_text.h"
#include "support/utf8.h"

namespace loam::mobs {
namespace {

constexpr double HEALTH_PER_FEEDING = 4;
constexpr int GROWTH_PER_FEEDING = 20;
constexpr int FULL_HEALTH_QUIET_TICKS = 5;

constexpr std::string_view NAME_TAG = "mobs:nametag";
constexpr std::string_view NAMING_FORM = "mobs_nametag";
// Counted in bytes, so a name written in two-byte characters has room for 32 of them.
constexpr size_t LONGEST_NAME_BYTES = 64;

constexpr Burst RUNE_SPARKS{.amount = 25, .texture = "mobs_protect_particle.png", .max_size = 4, .gravity = 15};

/// Tells the player something of the mob: "cow" and the news.
void report(const Mob& mob, const Player& player, std::string_view news) {
  mob.core().players.chat_send_player(player.name(), concat(without_prefix(mob.name()), news));
}

void heal(Mob& mob, const Player& feeder) {
  mob.health = std::min(mob.health + HEALTH_PER_FEEDING, mob.kind.hp_max);
  // The equality is exact because `std::min` returns `hp_max` itself once the sum passes it: 18 +
  // 4 with a maximum of 20 gives 20. Setting `htimer` then holds back the message while it stays
  // at 1 or more.
  if (mob.health == mob.kind.hp_max && mob.htimer < 1) {
    report(mob, feeder, concat(" at full health (", mob.health, ")"));
    mob.htimer = FULL_HEALTH_QUIET_TICKS;
  }
  // Rounded up, so a mob with 0.5 health left does not get 0 hit points.
  mob.object().set_hp(to_int(std::ceil(mob.health)));
  mob.update_tag();
}

void complete_cycle(Mob& mob, const Player& feeder, Feeding feeding) {
  mob.food = 0;
  if (feeding.breed && mob.hornytimer == 0) mob.horny = true;
  if (!feeding.tame) return;
  if (!std::exchange(mob.tamed, true)) report(mob, feeder, " has been tamed!");
  // The first owner stays, whoever completes a later cycle.
  if (mob.owner.empty()) mob.owner = feeder.name();
}

}  // namespace

bool Mobs::feed_tame(Mob& mob, Player& clicker, Feeding feeding) {
  // True is returned only when food was used up. The name tag is looked at only if the mob does
  // not follow the held item, and it works for the owner alone.
  if (!mob.follow_holding(clicker)) {
    if (clicker.get_wielded_item().name() == NAME_TAG && clicker.name() == mob.owner) show_naming_form(mob, clicker);
    return false;
  }

  use_up_wielded(clicker);
  heal(mob, clicker);
  // Feeding a child only speeds its growth and is not counted in `food`. With a `feed_count` of 4,
  // an adult's fourth feeding completes the cycle and the count starts again at 0.
  if (mob.child)
    mob.hornytimer += GROWTH_PER_FEEDING;
  else if (++mob.food >= feeding.feed_count)
    complete_cycle(mob, clicker, feeding);
  return true;
}

// Returns true whenever the protector is in hand, even if it is refused. A refusal uses nothing
// up.
bool Mobs::protect(Mob& mob, Player& clicker) const {
  if (clicker.get_wielded_item().name() != "mobs:protector") return false;
  if (!mob.tamed || mob.is_protected) {
    core.players.chat_send_player(clicker.name(), mob.tamed ? "Already protected!" : "Not tamed!");
    return true;
  }

  use_up_wielded(clicker);
  mob.is_protected = true;
  effect(mob.pos().raised(mob.collisionbox().min.y + 0.5), RUNE_SPARKS);
  mob.mob_sound("mobs_spell");
  return true;
}

void Mobs::show_naming_form(const Mob& mob, const Player& owner) {
  // The reply brings only the form's name and fields, so the mob is remembered under the player's
  // name. Opening the form for another mob replaces the entry.
  being_named_[owner.name()] = mob.object().ref();
  core.players.show_formspec(owner.name(), NAMING_FORM,
                             concat("size[8,4]field[0.5,1;7.5,0;name;Enter name:;", formspec_escape(mob.nametag),
                                    "]button_exit[2.5,3.5;3,1;mob_rename;Rename]"));
}

bool Mobs::receive_name(Player& player, std::string_view formname, const Fields& fields) {
  const std::string* name = lookup(fields, "name");
  if (formname != NAMING_FORM || !name || name->empty()) return false;
  // Time passes between the form and its reply, so the mob must still be alive and the tag still
  // in hand. If either fails, nothing is used up.
  const ObjectRef* remembered = lookup(being_named_, player.name());
  Mob* mob = remembered ? living_mob(remembered->get()) : nullptr;
  if (!mob || player.get_wielded_item().name() != NAME_TAG) return false;

  mob->nametag = utf8::truncate(*name, LONGEST_NAME_BYTES);
  mob->nametag2.reset();
  mob->update_tag();
  use_up_wielded(player);
  being_named_.erase(player.name());
  return false;
}

}  // namespace loam::mobs
