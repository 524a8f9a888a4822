#include "gorvane/armor_config.h"

#include <algorithm>

namespace loam::gorvane {
namespace {

struct NumberConstant {
  std::string_view name;
  double ArmorConfig::*field;
  /// Either way from 0. It keeps sums finite, and a join from queuing calls without end.
  double limit = 1e9;
};
constexpr NumberConstant NUMBERS[] = {
    {"ARMOR_INIT_DELAY", &ArmorConfig::ARMOR_INIT_DELAY},
    {"ARMOR_INIT_TIMES", &ArmorConfig::ARMOR_INIT_TIMES, 1000},
    {"ARMOR_BONES_DELAY", &ArmorConfig::ARMOR_BONES_DELAY},
    {"ARMOR_UPDATE_TIME", &ArmorConfig::ARMOR_UPDATE_TIME},
    {"ARMOR_LEVEL_MULTIPLIER", &ArmorConfig::ARMOR_LEVEL_MULTIPLIER},
    {"ARMOR_HEAL_MULTIPLIER", &ArmorConfig::ARMOR_HEAL_MULTIPLIER},
};

struct Switch {
  std::string_view name;
  bool ArmorConfig::*field;
};
constexpr Switch SWITCHES[] = {
    {"ARMOR_DROP", &ArmorConfig::ARMOR_DROP},
    {"ARMOR_DESTROY", &ArmorConfig::ARMOR_DESTROY},
};

/// Gives what is wrong with the line, if anything is.
std::optional<std::string_view> assign(std::string_view line, ArmorConfig& config) {
  const size_t equals = line.find('=');
  if (equals == line.npos) return "expected NAME = value";
  const std::string_view name = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));

  if (const auto* constant = std::ranges::find(NUMBERS, name, &NumberConstant::name); constant != std::end(NUMBERS)) {
    const auto number = parse_number(value);
    if (!number) return "expected a number";
    if (*number > constant->limit || *number < -constant->limit) return "number out of range";
    config.*constant->field = *number;
    return {};
  }
  const auto* constant = std::ranges::find(SWITCHES, name, &Switch::name);
  if (constant == std::end(SWITCHES)) return "unknown name";
  // The lines assign constants as the module's code would, so no other word of a settings file is a switch here.
  if (value != "true" && value != "false") return "expected true or false, the only switches of armor.conf";
  config.*constant->field = value == "true";
  return {};
}

}  // namespace

Names parse_armor_conf(std::string_view text, ArmorConfig& config) {
  Names warnings;
  size_t number = 0;
  for (const std::string& whole_line : lines(text, EmptyPieces::keep)) {
    ++number;
    const std::string_view line = trim(whole_line);
    if (line.empty() || line.starts_with('#') || line.starts_with("--")) continue;
    if (const auto fault = assign(line, config)) warnings.push_back(concat("line ", number, ": ", *fault, ": ", line));
  }
  return warnings;
}

}  // namespace loam::gorvane
