// The translation layer. A module's texts are translated by the catalogs in its folder "locale"; item descriptions by
// those of the module, or plain folder, "locales".
#pragma once

#include "builtin/game/modules.h"
#include "builtin/tralex/gettext.h"

namespace loam {

/// Looks a text up in a module's key=value catalogs.
struct PlainGetter {
  std::string operator()(std::string_view text, const Names& arguments = {}) const;

  /// Null for a module without a folder.
  const Fields* strings;
};

struct GettextFunc {
  std::string operator()(std::string_view msgid, const Names& arguments = {}) const;

  const std::vector<gettext::Catalog>& catalogs;
  PlainGetter getter;
};

struct NgettextFunc {
  std::string operator()(std::string_view msgid, std::string_view msgid_plural, double n,
                         const Names& arguments = {}) const;

  const std::vector<gettext::Catalog>& catalogs;
  PlainGetter getter;
};

struct GettextPair {
  GettextFunc gettext_func;
  NgettextFunc ngettext_func;
};

/// Catalogs are read when they are first asked for and kept for the run. A module name that is not given is that of
/// the module being loaded.
class Tralex {
 public:
  using ModuleChoice = std::optional<std::string_view>;

  Tralex(const Environment& environment, const Modules& modules);

  GettextPair make_gettext_pair(ModuleChoice modname = {});
  /// The user's languages, the most wanted first.
  const Names& get_detected_languages();
  /// The merged key=value catalog; null for a module without a folder. The language of the first call holds.
  const Fields* get_strings(ModuleChoice modname = {}, std::optional<std::string_view> langcode = {});
  /// Deprecated.
  PlainGetter Getter(ModuleChoice modname = {}, std::string_view caller_file = __builtin_FILE(),
                     int caller_line = __builtin_LINE());

 private:
  const Environment& environment_;
  const Modules& modules_;
  /// That of the key=value catalogs.
  std::string langcode_;
  Names detected_languages_;
  StringMap<std::vector<gettext::Catalog>> catalogs_;
  StringMap<Fields> strings_;
};

}  // namespace loam
