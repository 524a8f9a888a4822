// Saved text, and any bytes as a text within it.
#include "fuzz/harness.h"
#include "support/record.h"

namespace loam {

void fuzz(std::string_view bytes) {
  const Record holder = Record().set(bytes, bytes);
  require(deserialize(serialize(holder)) == holder, "any bytes read back, as a key and as a value");

  const std::optional<Record> record = deserialize(bytes);
  if (!record) return;
  // Compared as text, since what is not a number does not equal itself.
  const std::string text = serialize(*record);
  const std::optional<Record> again = deserialize(text);
  require(again && serialize(*again) == text, "a record reads back");
}

}  // namespace loam
