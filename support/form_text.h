// Putting outside text safely into a form string or a chat line.
#pragma once

#include <string>
#include <string_view>

namespace loam {

/// Makes the characters that structure a form string plain.
std::string formspec_escape(std::string_view text);
/// Marks a text to be shown in a colour such as "#FFFF00".
std::string colorize(std::string_view color, std::string_view text);

}  // namespace loam
