// A damaged file of the world's folder, which a module's save replaces and keeps aside in one.
#pragma once

#include "builtin/core.h"

namespace loam::base {

/// Hands `damaged`, the text of the world's file `name`, to the save under the name that set_file_aside would give it
/// (`name` + `suffix`, or the first free one after), so that the copy lands with the file that replaces it. Gives that
/// path. Nothing where no name can be looked up: then the file is left out of the save, which fails, and `what` waits
/// for the first save that can keep it aside.
std::optional<std::string> keep_aside_with_save(Core& core, WorldFiles& files, std::string_view name,
                                                std::string_view damaged, std::string_view suffix,
                                                std::string_view what);

}  // namespace loam::base
