// Saved data: a tree of plain values, and its text form, return {key = value, list = {1, "two"}}.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/vector.h"

namespace loam {

/// Nothing, a boolean, a number, a text, or a table that holds a list and named fields. Every read gives nothing
/// when the value is of another kind, so saved data of any shape is safe to look into: saved["pos"].position().
class Record {
 public:
  enum class Kind { nil, boolean, number, text, table };
  struct Field;

  Record();
  Record(std::same_as<bool> auto value) : Record(Kind::boolean, value) {}
  Record(int value);
  Record(double value);
  Record(std::string value);
  Record(std::string_view value);
  Record(const char* value);
  Record(Vec3 value);
  Record(const Record&);
  Record(Record&&) noexcept;
  Record& operator=(const Record&);
  Record& operator=(Record&&) noexcept;
  ~Record();

  static Record table();
  template <class Range>
  static Record list(const Range& values) {
    Record record = table();
    for (const auto& value : values) record.push_back(Record(value));
    return record;
  }

  /// Both make the record a table. Setting a field to nothing removes it.
  Record& set(std::string_view key, Record value);
  Record& push_back(Record value);

  Kind kind() const { return kind_; }
  bool is_nil() const { return kind_ == Kind::nil; }
  bool is_table() const { return kind_ == Kind::table; }

  std::optional<bool> boolean() const;
  /// Only a finite number.
  std::optional<double> number() const;
  /// Any number, cut to what an int can hold.
  std::optional<int> integer() const;
  std::optional<std::string> text() const;
  std::optional<Vec3> position() const;

  const Record& operator[](std::string_view key) const;
  const std::vector<Record>& items() const { return items_; }
  /// In the order of their keys.
  const std::vector<Field>& fields() const { return fields_; }

  bool operator==(const Record&) const;

 private:
  friend class RecordWriter;
  Record(Kind kind, double number);

  Kind kind_ = Kind::nil;
  double number_ = 0;
  std::string text_;
  std::vector<Record> items_;
  std::vector<Field> fields_;
};

struct Record::Field {
  std::string key;
  Record value;
  bool operator==(const Field&) const = default;
};

/// Keeps every double and every byte exactly.
std::string serialize(const Record& record);
/// The text is read as data, never run. Nothing when it is malformed, cut short or nested too deeply.
std::optional<Record> deserialize(std::string_view text);

}  // namespace loam
