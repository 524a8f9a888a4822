/*
 * Converts between the text of the accounts file and the table in memory. Parsing stops at the
 * first malformed line by throwing, so a caller never receives half a table.
 */
#include "builtin/game/auth_file.h"

#include "builtin/environment.h"
#include "builtin/game/privileges.h"

namespace loam {
namespace {

// Beyond 2^53 a double no longer holds every whole number, so larger values count as no time at
// all.
std::optional<std::int64_t> parse_time(std::string_view text) {
  constexpr double LARGEST_EXACT = 0x1p53;
  const auto number = parse_number(text);
  if (!number || std::abs(*number) > LARGEST_EXACT) return {};
  return static_cast<std::int64_t>(*number);
}

}  // namespace

AuthFile parse_auth_file(std::string_view text) {
  AuthFile file;
  for (const std::string& line : lines(text)) {
    // Empty pieces must stay, or fields would shift: "bob::shout:" gives "bob", "", "shout", "",
    // with the empty password still second.
    const Names fields = split(line, ":", EmptyPieces::keep);
    if (fields.size() < 3) throw LoadError("Invalid line in auth.txt: ", quote(line));
    if (fields[0].empty())
      ++file.nameless_lines;
    else
      file.accounts[fields[0]] = {fields[1], string_to_privs(fields[2]),
                                  parse_time(fields.size() > 3 ? fields[3] : "")};
  }
  return file;
}

std::string format_auth_file(const AuthTable& accounts) {
  std::string text;
  for (const auto& [name, account] : accounts)
    text += concat(name, ':', account.password, ':', privs_to_string(account.privileges), ':',
                   account.last_login ? concat(*account.last_login) : "", '\n');
  return text;
}

bool fits_auth_field(std::string_view text) { return text.find_first_of(":\n\r") == text.npos; }

}  // namespace loam
