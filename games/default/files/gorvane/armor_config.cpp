#include "gorvane/armor_config.h"

#include <algorithm>

namespace loam::gorvane {
namespace {

struct NumberConstant {
  std::string_view name;
  double ArmorConfig::*field;
  /// A time, a count or a factor, none of which can be below 0. The top keeps sums finite, and a join from queuing
  /// calls without end.
  double max = 1e9;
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

/// What is wrong with the value, and what the constant is then; empty when nothing is.
std::string assign(const NumberConstant& constant, std::string_view value, ArmorConfig& config) {
  double& field = config.*constant.field;
  const auto number = parse_number(value);
  if (!number) return concat(quote(value), " is not a number, so ", field, " is kept");
  field = std::clamp(*number, 0.0, constant.max);
  if (field == *number) return "";
  return concat(quote(value), " is ", field < *number ? "above " : "below ", field, ", so ", field, " is used");
}

std::string assign(const Switch& constant, std::string_view value, ArmorConfig& config) {
  bool& field = config.*constant.field;
  // The lines assign constants as the module's code would, so no other word of a settings file is a switch here.
  if (value != "true" && value != "false")
    return concat(quote(value), " is neither true nor false, the only switches of armor.conf, so ",
                  field ? "true" : "false", " is kept");
  field = value == "true";
  return "";
}

/// What is wrong with the line, and what comes of it; empty when nothing is.
std::string assign(std::string_view line, ArmorConfig& config) {
  const size_t equals = line.find('=');
  if (equals == line.npos) return "expected NAME = value; the line is skipped";
  const std::string_view name = trim(line.substr(0, equals)), value = trim(line.substr(equals + 1));
  std::string fault;
  if (const auto* constant = std::ranges::find(NUMBERS, name, &NumberConstant::name); constant != std::end(NUMBERS))
    fault = assign(*constant, value, config);
  else if (const auto* constant = std::ranges::find(SWITCHES, name, &Switch::name); constant != std::end(SWITCHES))
    fault = assign(*constant, value, config);
  else
    fault = "no constant of armor.conf has that name; the line is skipped";
  return fault.empty() ? "" : concat(name, ": ", fault);
}

}  // namespace

Names parse_armor_conf(std::string_view text, ArmorConfig& config) {
  Names warnings;
  size_t number = 0;
  for (const std::string& whole_line : lines(text, EmptyPieces::keep)) {
    ++number;
    const std::string_view line = trim(whole_line);
    if (line.empty() || line.starts_with('#') || line.starts_with("--")) continue;
    if (std::string fault = assign(line, config); !fault.empty())
      warnings.push_back(concat("line ", number, ": ", fault));
  }
  return warnings;
}

}  // namespace loam::gorvane
