#include "beds/spawn_file.h"

#include "support/record.h"
#include "support/text.h"

namespace loam::beds {
namespace {

/// Leaves the white space that follows the number.
std::optional<double> take_number(std::string_view& line) {
  size_t end = 0;
  while (end < line.size() && is_space(line[end])) ++end;
  while (end < line.size() && !is_space(line[end])) ++end;
  const auto number = parse_number(line.substr(0, end));
  line.remove_prefix(end);
  return number;
}

/// A name that the new file can hold so that it reads back: one of its lines, with nothing that reading drops.
bool fits_a_line(std::string_view name) { return !name.empty() && !contains(name, "\n") && !name.ends_with('\r'); }

}  // namespace

SpawnFile parse_spawns(std::string_view text) {
  SpawnFile file;
  for (const std::string& line : lines(text)) {
    if (trim(line).empty()) continue;
    std::string_view rest = line;
    const auto x = take_number(rest), y = take_number(rest), z = take_number(rest);
    file.is_whole = x && y && z && rest.size() > 1;
    if (!file.is_whole) break;
    file.spawns[std::string(rest.substr(1))] = {*x, *y, *z};
  }
  return file;
}

std::optional<StringMap<Vec3>> parse_older_spawns(std::string_view text) {
  const auto table = deserialize(text);
  if (!table || !table->is_table()) return {};
  StringMap<Vec3> spawns;
  for (const auto& [name, value] : table->fields())
    if (const auto pos = value.position(); pos && fits_a_line(name)) spawns[name] = *pos;
  return spawns;
}

}  // namespace loam::beds
