#include "builtin/tralex/plural_expression.h"

#include <charconv>

#include "builtin/environment.h"

namespace loam {

enum class PluralExpression::Operator : std::uint8_t {
  number,
  n,
  negation,
  choice,
  either,
  both,
  equal,
  unequal,
  less,
  at_most,
  greater,
  at_least,
  plus,
  minus,
  times,
  quotient,
  remainder
};

class PluralExpression::Parser {
 public:
  Parser(std::string_view text, std::vector<Term>& terms) : rest_(text), terms_(terms) {}

  void parse_all() {
    parse_choice(0);
    if (!trim(rest_).empty()) fail();
  }

 private:
  // They bound the recursion of parsing, and that of evaluating.
  static constexpr int MAX_DEPTH = 64;
  static constexpr size_t MAX_TERMS = 1000;

  struct Infix {
    std::string_view symbol;
    Operator op;
    int precedence;
  };
  static constexpr Infix INFIXES[] = {
      {"||", Operator::either, 1},   {"&&", Operator::both, 2},    {"==", Operator::equal, 3},
      {"!=", Operator::unequal, 3},  {"<=", Operator::at_most, 4}, {">=", Operator::at_least, 4},
      {"<", Operator::less, 4},      {">", Operator::greater, 4},  {"+", Operator::plus, 5},
      {"-", Operator::minus, 5},     {"*", Operator::times, 6},    {"/", Operator::quotient, 6},
      {"%", Operator::remainder, 6},
  };

  size_t parse_choice(int depth) {
    const size_t condition = parse_infix(1, depth);
    if (!take("?")) return condition;
    const size_t when_true = parse_choice(depth + 1);
    if (!take(":")) fail();
    return add({Operator::choice, 0, condition, when_true, parse_choice(depth + 1)});
  }

  size_t parse_infix(int lowest_precedence, int depth) {
    size_t left = parse_operand(depth);
    while (const Infix* infix = take_infix(lowest_precedence))
      left = add({infix->op, 0, left, parse_infix(infix->precedence + 1, depth)});
    return left;
  }

  size_t parse_operand(int depth) {
    if (depth > MAX_DEPTH) throw LoadError("the expression is nested too deeply");
    if (take("n")) return add({Operator::n});
    if (take("!")) return add({Operator::negation, 0, parse_operand(depth + 1)});
    if (take("(")) {
      const size_t inner = parse_choice(depth + 1);
      if (!take(")")) fail();
      return inner;
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), number);
    if (error != std::errc{} || number < 0) fail();
    rest_.remove_prefix(end - rest_.begin());
    return add({Operator::number, number});
  }

  const Infix* take_infix(int lowest_precedence) {
    for (const Infix& infix : INFIXES)
      if (infix.precedence >= lowest_precedence && take(infix.symbol)) return &infix;
    return nullptr;
  }

  bool take(std::string_view symbol) {
    rest_ = trim(rest_);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  size_t add(const Term& term) {
    if (terms_.size() == MAX_TERMS) throw LoadError("the expression is too long");
    terms_.push_back(term);
    return terms_.size() - 1;
  }

  [[noreturn]] void fail() const { throw LoadError("syntax error before ", quote(rest_)); }

  std::string_view rest_;
  std::vector<Term>& terms_;
};

PluralExpression::PluralExpression(std::string_view text) { Parser(text, terms_).parse_all(); }

std::optional<std::int64_t> PluralExpression::evaluate(size_t index, std::int64_t n) const {
  const Term& term = terms_[index];
  if (term.op == Operator::number) return term.number;
  if (term.op == Operator::n) return n;

  const auto first = evaluate(term.first, n);
  if (!first) return {};
  if (term.op == Operator::negation) return *first == 0;
  if (term.op == Operator::choice) return evaluate(*first != 0 ? term.second : term.third, n);
  if (term.op == (*first != 0 ? Operator::either : Operator::both)) return *first != 0;

  const auto second = evaluate(term.second, n);
  return second ? calculate(term.op, *first, *second) : std::nullopt;
}

std::optional<std::int64_t> PluralExpression::calculate(Operator op, std::int64_t a, std::int64_t b) {
  // Reckoned in doubles first, to see whether the whole number would overflow.
  const auto fits = [](double estimate) { return std::abs(estimate) < 0x1p62; };
  const auto x = static_cast<double>(a), y = static_cast<double>(b);
  switch (op) {
    case Operator::equal: return a == b;
    case Operator::unequal: return a != b;
    case Operator::less: return a < b;
    case Operator::at_most: return a <= b;
    case Operator::greater: return a > b;
    case Operator::at_least: return a >= b;
    case Operator::plus: return fits(x + y) ? std::optional(a + b) : std::nullopt;
    case Operator::minus: return fits(x - y) ? std::optional(a - b) : std::nullopt;
    case Operator::times: return fits(x * y) ? std::optional(a * b) : std::nullopt;
    case Operator::quotient: return b != 0 && fits(x) ? std::optional(a / b) : std::nullopt;
    case Operator::remainder: return b != 0 && fits(x) ? std::optional(a % b) : std::nullopt;
    default: return b != 0;  // `either` or `both`, which the first operand has not decided.
  }
}

}  // namespace loam
