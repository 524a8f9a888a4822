/*
 * Stores a value as a kind plus the members that kind uses: booleans share number_ with numbers,
 * and tables use items_ and fields_. Writing to a record of another kind first replaces it with an
 * empty table, so its old value is lost. set keeps fields_ sorted by key and without duplicates;
 * the binary searches rely on this, and it makes equality independent of the order in which fields
 * were set.
 */
#include "support/record.h"

#include <algorithm>

namespace loam {

Record::Record() = default;
Record::Record(Kind kind, double number) : kind_(kind), number_(number) {}
Record::Record(int value) : Record(Kind::number, value) {}
Record::Record(double value) : Record(Kind::number, value) {}
Record::Record(std::string value) : kind_(Kind::text), text_(std::move(value)) {}
Record::Record(std::string_view value) : Record(std::string(value)) {}
Record::Record(const char* value) : Record(std::string(value)) {}
Record::Record(Vec3 value) { set("x", value.x).set("y", value.y).set("z", value.z); }
Record::Record(const Record&) = default;
Record::Record(Record&&) noexcept = default;
Record& Record::operator=(const Record&) = default;
Record& Record::operator=(Record&&) noexcept = default;
Record::~Record() = default;

// Written out, since clang 14 crashes on a comparison that is defaulted outside its class.
bool Record::operator==(const Record& other) const {
  return kind_ == other.kind_ && number_ == other.number_ && text_ == other.text_ && items_ == other.items_ &&
         fields_ == other.fields_;
}

Record Record::table() { return {Kind::table, 0}; }

Record& Record::set(std::string_view key, Record value) {
  if (!is_table()) *this = table();
  auto place = std::ranges::lower_bound(fields_, key, std::less<>(), &Field::key);
  // erase gives the place after the removed field, which is where the key belongs, so the
  // insertion below keeps the order.
  if (place != fields_.end() && place->key == key) place = fields_.erase(place);
  if (!value.is_nil()) fields_.insert(place, {std::string(key), std::move(value)});
  return *this;
}

Record& Record::push_back(Record value) {
  if (!is_table()) *this = table();
  items_.push_back(std::move(value));
  return *this;
}

std::optional<bool> Record::boolean() const {
  if (kind_ != Kind::boolean) return {};
  return number_ != 0;
}

std::optional<double> Record::number() const {
  if (kind_ != Kind::number || !std::isfinite(number_)) return {};
  return number_;
}

std::optional<int> Record::integer() const {
  // Turns away NaN and the infinities before the cut to an int.
  if (!number()) return {};
  return to_int(number_);
}

std::optional<std::string> Record::text() const {
  if (kind_ != Kind::text) return {};
  return text_;
}

std::optional<Vec3> Record::position() const {
  const auto x = (*this)["x"].number(), y = (*this)["y"].number(), z = (*this)["z"].number();
  if (!x || !y || !z) return {};
  return Vec3{*x, *y, *z};
}

const Record& Record::operator[](std::string_view key) const {
  // One shared nil stands for a missing field, so chained lookups can go on through it. A
  // reference to a field that exists lasts until the table changes.
  static const Record nothing;
  const auto place = std::ranges::lower_bound(fields_, key, std::less<>(), &Field::key);
  return place != fields_.end() && place->key == key ? place->value : nothing;
}

}  // namespace loam
