// Compression with a checksum, for what the world stores in bulk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace loam::headless {

/// Throws StorageError for more bytes than decompress would give back.
std::string compress(std::string_view bytes);
/// Nothing when the bytes are damaged.
std::optional<std::string> decompress(std::string_view packed);

}  // namespace loam::headless
