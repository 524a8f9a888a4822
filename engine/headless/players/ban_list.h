// The banned players, stored with the world. Each name has an address of its own, so a ban hits only that name.
#pragma once

#include <string>
#include <string_view>

#include "support/string_map.h"

namespace loam::headless {

class Storage;

class BanList {
 public:
  explicit BanList(Storage& storage);

  bool contains(std::string_view name) const { return names_.contains(name); }
  void add(std::string_view name);
  /// Whether there was such a ban.
  bool remove(std::string_view name_or_address);

  /// "address|name"; "" when there is no such ban.
  std::string describe(std::string_view name_or_address) const;
  std::string describe_all() const;

 private:
  StringSet::const_iterator find(std::string_view name_or_address) const;
  void store() const;

  Storage& storage_;
  StringSet names_;
};

}  // namespace loam::headless
