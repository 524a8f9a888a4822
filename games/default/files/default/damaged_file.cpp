/*
 * Finds a free name beside the damaged file and adds its text to the pending save, or leaves the
 * file out when the lookup fails.
 */
#include "default/damaged_file.h"

#include "support/files.h"

namespace loam::base {

std::optional<std::string> keep_aside_with_save(Core& core, WorldFiles& files, std::string_view name,
                                                std::string_view damaged, std::string_view suffix,
                                                std::string_view what) {
  std::error_code error;
  auto aside = aside_name(core.world_file(name), suffix, error);
  if (!aside) {
    files.leave_out(name, concat("it is damaged, and no name to keep it under can be looked up in the folder (",
                                 error.message(), "); the ", what, " are saved with the first save that can"));
    return {};
  }
  // Keeps what follows the last slash: "/w/a.bad" gives "a.bad". Without a slash, npos + 1 wraps
  // to 0 and the whole string stays.
  files.write(std::string_view(*aside).substr(aside->rfind('/') + 1), damaged, FileAccess::usual);
  return aside;
}

}  // namespace loam::base
