/*
 * Escapes text byte by byte and wraps text in colour marks; raw text is escaped once, since a
 * second pass turns a\[b into a\\\[b.
 */
#include "support/form_text.h"

#include "support/text.h"

namespace loam {

std::string formspec_escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '[' || c == ']' || c == ';' || c == ',') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string colorize(std::string_view color, std::string_view text) {
  return concat("\x1b(c@", color, ')', text, "\x1b(c@#ffffff)");
}

}  // namespace loam
