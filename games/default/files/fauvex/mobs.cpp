/*
 * Sets up the state that the mob code shares and gives it helpers for reading the world, spending
 * items and showing particles. The constructor resolves the node sets and the fallback node once,
 * then registers the items and the player hooks. After that the helpers mostly pass through to the
 * engine, and mob code reaches them through the same object. The world queries take exact
 * positions and round them to nodes themselves.
 */
#include "fauvex/mobs.h"

namespace loam::mobs {
namespace {

// Read once, during construction, so an alias registered later does not change the fallback.
std::string dirt_of(const Core& core) {
  const std::string* dirt = lookup(core.registered_aliases(), "mapgen_dirt");
  return dirt ? *dirt : "default:dirt";
}

void announce_peace(Core& core, Player& player) {
  core.players.chat_send_player(player.name(), "** Peaceful Mode Active - No Monsters Will Spawn");
}

}  // namespace

Mobs::Mobs(Core& core)
    : core(core),
      settings(core.settings),
      nodes{
          .water = core.content.node_set({"group:water"}),
          .water_or_lava = core.content.node_set(Names{"group:water", "group:lava"}),
          .igniter = core.content.node_set({"group:igniter"}),
          .land =
              core.content.node_set({"group:soil", "group:stone", "group:sand", "default:ice", "default:snowblock"}),
          .snow = core.content.node_set({"default:snow"}),
          .air = core.content.node("air"),
      },
      fallback_node(dirt_of(core)) {
  register_items();
  core.register_on_player_receive_fields(hook(&Mobs::receive_name, *this));
  if (settings.peaceful) core.register_on_joinplayer(hook(announce_peace, core));
}

Mob* Mobs::add_mob(Vec3 pos, std::string_view name, std::string_view staticdata) const {
  return living_mob(core.objects.add_entity(pos, name, staticdata));
}

bool Mobs::is_creative(std::string_view name) const {
  return settings.creative || core.accounts.check_player_privs(name, "creative");
}

// The stack is a copy, so it has to be put back in the hand for the loss to count.
void Mobs::use_up_wielded(Player& player) const {
  if (is_creative(player.name())) return;
  ItemStack stack = player.get_wielded_item();
  stack.take_item();
  player.set_wielded_item(std::move(stack));
}

Node Mobs::node_ok(Vec3 pos, std::optional<Node> fallback) const {
  const std::optional<Node> node = core.map.get_node_or_nil(to_node(pos));
  if (node && node->def->registered) return *node;
  return fallback ? *fallback : core.content.node(fallback_node);
}

// The centre is tested first, so a match there wins over any neighbour.
std::optional<NodePos> Mobs::node_within(Vec3 pos, int radius, const NodeSet& wanted) const {
  const NodePos centre = to_node(pos);
  if (wanted.contains(core.map.get_node(centre))) return centre;
  return core.map.find_node_near(centre, radius, wanted);
}

// Gives the first match in list order, not the nearest. Squares are compared to spare a root: with
// radius 3, an offset of (2, 2, 1) gives 9 <= 9 and counts.
Player* Mobs::player_within(Vec3 pos, double radius) const {
  for (Player* player : core.players.get_connected_players())
    if (const Vec3 offset = player->get_pos() - pos; vector::dot(offset, offset) <= radius * radius) return player;
  return nullptr;
}

// All particles start at one point and scatter because each velocity axis is drawn between -radius
// and +radius.
void Mobs::effect(Vec3 pos, const Burst& burst) const {
  const Vec3 spread{burst.radius, burst.radius, burst.radius};
  const Vec3 gravity{0, burst.gravity, 0};
  core.effects.add_particlespawner({
      .amount = burst.amount,
      .time = 0.25,
      .minpos = pos,
      .maxpos = pos,
      .minvel = -spread,
      .maxvel = spread,
      .minacc = gravity,
      .maxacc = gravity,
      .minexptime = 0.1,
      .maxexptime = 1,
      .minsize = burst.min_size,
      .maxsize = burst.max_size,
      .texture = std::string(burst.texture),
      .glow = burst.glow,
  });
}

}  // namespace loam::mobs
