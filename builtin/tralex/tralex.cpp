#include "builtin/tralex/tralex.h"

#include "builtin/tralex/plain_catalog.h"
#include "support/files.h"
#include "support/vector.h"

namespace loam {
namespace {

/// "de_AT.UTF-8" also stands for "de_AT" and "de".
void add_with_reductions(Names& languages, std::string_view code) {
  languages.emplace_back(code);
  for (const char separator : {'.', '_'}) {
    if (code.find(separator) == code.npos) continue;
    code = code.substr(0, code.find(separator));
    languages.emplace_back(code);
  }
}

Names plain_locales(std::string_view code) {
  Names locales;
  if (code.size() >= 5 && code[2] == '_') {
    locales.emplace_back(code.substr(0, 5));
    code = code.substr(0, 2);
  }
  locales.emplace_back(code);
  if (code != "en") locales.emplace_back("en");
  return locales;
}

/// The first catalog that knows the message decides, even when its translation is empty.
std::pair<const gettext::Catalog*, const gettext::Entry*> find_entry(const std::vector<gettext::Catalog>& catalogs,
                                                                     std::string_view msgid) {
  for (const gettext::Catalog& catalog : catalogs)
    if (const auto* entry = lookup(catalog.entries, msgid)) return {&catalog, entry->get()};
  return {};
}

std::string form_or(const gettext::Entry* entry, std::optional<std::int64_t> index, std::string fallback) {
  const std::string* form = entry && index ? lookup(*entry, *index) : nullptr;
  return form && !form->empty() ? *form : fallback;
}

}  // namespace

std::string PlainGetter::operator()(std::string_view text, const Names& arguments) const {
  const std::string* translated = strings ? lookup(*strings, text) : nullptr;
  if (translated && !translated->empty()) text = *translated;
  return arguments.empty() ? std::string(text) : insert_arguments(text, arguments);
}

std::string GettextFunc::operator()(std::string_view msgid, const Names& arguments) const {
  return insert_arguments(form_or(find_entry(catalogs, msgid).second, 0, getter(msgid)), arguments);
}

std::string NgettextFunc::operator()(std::string_view msgid, std::string_view msgid_plural, double n,
                                     const Names& arguments) const {
  const int count = to_int(std::floor(n));
  const auto [catalog, entry] = find_entry(catalogs, msgid);
  if (!catalog) return insert_arguments(count == 1 ? msgid : msgid_plural, arguments);
  return insert_arguments(form_or(entry, catalog->plural_index(count), getter(msgid)), arguments);
}

Tralex::Tralex(const Environment& environment, const Modules& modules)
    : environment_(environment), modules_(modules), langcode_(environment.settings.get("language").value_or("")) {
  if (langcode_.empty()) langcode_ = environment.host.get_environment_variable("LANG").value_or("");
  if (langcode_.empty()) langcode_ = "en";
}

const Names& Tralex::get_detected_languages() {
  Names& languages = detected_languages_;
  if (!languages.empty()) return languages;
  if (const auto chosen = environment_.settings.get("language"); chosen && !chosen->empty())
    add_with_reductions(languages, *chosen);
  if (const auto listed = environment_.host.get_environment_variable("LANGUAGE"))
    for (const std::string& code : split(*listed, ":", EmptyPieces::keep)) languages.push_back(code);
  if (const auto system = environment_.host.get_environment_variable("LANG")) add_with_reductions(languages, *system);
  languages.emplace_back("en");
  return languages;
}

const Fields* Tralex::get_strings(ModuleChoice modname, std::optional<std::string_view> langcode) {
  const std::string name(modname.value_or(environment_.origin()));
  if (const Fields* known = lookup(strings_, name)) return known;
  const auto directory = modules_.get_modpath(name);
  if (!directory) return nullptr;

  Fields& merged = strings_[name];
  for (const std::string& locale : plain_locales(langcode.value_or(langcode_)))
    if (is_language_code(locale))
      merged.merge(parse_plain_catalog(read_file(concat(*directory, "/locale/", locale, ".txt")).text.value_or("")));
  return &merged;
}

GettextPair Tralex::make_gettext_pair(ModuleChoice modname) {
  const std::string name(modname.value_or(environment_.origin()));
  const auto [entry, is_new] = catalogs_.try_emplace(name);
  if (const auto directory = is_new ? modules_.get_modpath(name) : std::nullopt)
    entry->second = gettext::load_catalogs(environment_, *directory + "/locale", get_detected_languages());
  const PlainGetter getter{get_strings(name)};
  return {{entry->second, getter}, {entry->second, getter}};
}

PlainGetter Tralex::Getter(ModuleChoice modname, std::string_view caller_file, int caller_line) {
  environment_.log(LogLevel::deprecated, "tralex.Getter is deprecated. Please use tralex.make_gettext_pair instead.",
                   " (called from ", caller_file.substr(caller_file.rfind('/') + 1), ':', caller_line, ')');
  return {get_strings(modname)};
}

}  // namespace loam
