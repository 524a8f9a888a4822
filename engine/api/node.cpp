/*
 * Answers from the node's definition, whose type the header only declares.
 */
#include "engine/api/node.h"

#include "engine/api/item_definition.h"

namespace loam {

const std::string& Node::name() const { return def->name; }

int Node::group(std::string_view group) const { return def->groups.rating(group); }

}  // namespace loam
