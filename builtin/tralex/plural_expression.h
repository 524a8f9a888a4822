// The expression of a catalog's Plural-Forms header, which chooses a form for a count n.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace loam {

class PluralExpression {
 public:
  /// Throws LoadError when the text is no expression, or too long or too deep a one.
  explicit PluralExpression(std::string_view text);

  /// Nothing when it divides by zero or overflows.
  std::optional<std::int64_t> operator()(std::int64_t n) const { return evaluate(terms_.size() - 1, n); }

 private:
  enum class Operator : std::uint8_t;
  class Parser;
  struct Term {
    Operator op;
    std::int64_t number = 0;
    /// Indices of earlier terms.
    size_t first = 0, second = 0, third = 0;
  };

  std::optional<std::int64_t> evaluate(size_t index, std::int64_t n) const;
  static std::optional<std::int64_t> calculate(Operator op, std::int64_t a, std::int64_t b);

  /// The whole expression is the last.
  std::vector<Term> terms_;
};

}  // namespace loam
