#include "builtin/tralex/gettext.h"

#include <algorithm>

#include "builtin/tralex/plain_catalog.h"
#include "support/files.h"

namespace loam::gettext {
namespace {

std::string unescape(std::string_view text) {
  std::string plain;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      plain += text[at];
    } else if (++at < text.size()) {
      const char c = text[at];
      plain += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
  }
  return plain;
}

class PoParser {
 public:
  Entries parse(std::string_view text) {
    for (const std::string& line : lines(text)) {
      ++line_number_;
      read_line(trim(line));
    }
    return std::move(entries_);
  }

 private:
  enum class State { none, id, idp, str };

  void read_line(std::string_view line) {
    if (line.empty() || line.starts_with('#')) {
      state_ = State::none;
      continued_ = nullptr;
      id_.reset();
      plural_id_.reset();
      return;
    }
    const size_t open = line.find('"');
    if (open >= line.size() - 1 || !line.ends_with('"')) fail("malformed line");
    const std::string_view keyword = trim(line.substr(0, open));
    const std::string text = unescape(line.substr(open + 1, line.size() - open - 2));

    if (keyword.empty()) return continue_with(text);
    if (keyword.starts_with("msgstr")) return read_form(trim(keyword.substr(6)), text);
    if (keyword == "msgid") {
      if (state_ == State::id) fail("unexpected msgid");
      state_ = State::id;
      continued_ = &id_.emplace(text);
      // Or the plural id of the entry before would lead to this one.
      plural_id_.reset();
    } else if (keyword == "msgid_plural") {
      if (state_ != State::id) fail("unexpected msgid_plural");
      state_ = State::idp;
      continued_ = &plural_id_.emplace(text);
    } else {
      fail("malformed line");
    }
  }

  void read_form(std::string_view index, const std::string& text) {
    if (!id_) fail("missing msgid");
    std::optional<int> form = 0;
    if (!index.empty()) {
      const bool in_brackets = index.starts_with('[') && index.ends_with(']');
      const std::string_view digits = in_brackets ? index.substr(1, index.size() - 2) : "";
      form = std::ranges::all_of(digits, is_digit) ? parse_int(digits) : std::nullopt;
    }
    if (!form) fail("malformed msgstr");

    std::shared_ptr<Entry>& entry = entries_[*id_];
    if (!entry) entry = std::make_shared<Entry>();
    if (plural_id_) entries_[*plural_id_] = entry;
    continued_ = &(*entry)[*form];
    *continued_ = text;
    state_ = State::str;
  }

  void continue_with(const std::string& text) {
    if (!continued_) fail("malformed line");
    *continued_ += text;
  }

  [[noreturn]] void fail(std::string_view reason) const { throw LoadError(reason, " at line ", line_number_); }

  Entries entries_;
  State state_ = State::none;
  std::optional<std::string> id_, plural_id_;
  /// The text that a line of only a quoted string goes on with.
  std::string* continued_ = nullptr;
  int line_number_ = 0;
};

std::string plural_expression_in(std::string_view headers) {
  constexpr std::string_view KEY = "Plural-Forms:", MARK = "plural=";
  std::string value = "nplurals=2; plural=n != 1";
  for (const std::string& line : lines(headers))
    if (line.starts_with(KEY)) value = line.substr(KEY.size());
  const size_t mark = value.find(MARK);
  if (mark == value.npos) return {};
  value.erase(0, mark + MARK.size());
  return value.substr(0, value.find(';'));
}

std::optional<Catalog> load_catalog(const Environment& environment, const std::string& path) {
  const auto skip = [&](const auto&... reason) {
    environment.log(LogLevel::warning, "[tralex] ", reason...);
    return std::nullopt;
  };
  const FileText file = read_file(path);
  if (file.is_missing()) return {};
  if (!file.text) return skip("failed to read catalog: ", file.error.message());

  Entries entries = parse_po(*file.text);
  const auto* header_entry = lookup(entries, "");
  const std::string* headers = header_entry ? lookup(**header_entry, 0) : nullptr;
  if (!headers) return skip("catalog has no headers");
  try {
    PluralExpression plural_index(plural_expression_in(*headers));
    return Catalog{std::move(entries), std::move(plural_index)};
  } catch (const LoadError& error) {
    return skip("failed to compile plural forms: ", error.what());
  }
}

}  // namespace

Entries parse_po(std::string_view text) { return PoParser().parse(text); }

std::vector<Catalog> load_catalogs(const Environment& environment, const std::string& directory,
                                   const Names& languages) {
  std::vector<Catalog> catalogs;
  for (const std::string& language : languages)
    if (auto catalog = is_language_code(language) ? load_catalog(environment, concat(directory, '/', language, ".po"))
                                                  : std::nullopt)
      catalogs.push_back(std::move(*catalog));
  return catalogs;
}

}  // namespace loam::gettext
