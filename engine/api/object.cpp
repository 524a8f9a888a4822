/*
 * Resolves handles by index and generation, and supplies the answers of objects that are not
 * players.
 */
#include "engine/api/object.h"

namespace loam {
namespace {
// Returned by reference, so it must outlive the calls.
const std::string NO_NAME;
}

Object* ObjectRef::get() const { return objects_ ? objects_->find(index_, generation_) : nullptr; }

Player* ObjectRef::player() const { return as_player(get()); }

const std::string& Object::get_player_name() const { return NO_NAME; }

// Yaw 0 looks along +z, a quarter turn along -x.
Vec3 Object::get_look_dir() const { return {-std::sin(get_yaw()), 0, std::cos(get_yaw())}; }

const std::string& player_name(const Object* actor) { return actor ? actor->get_player_name() : NO_NAME; }

}  // namespace loam
