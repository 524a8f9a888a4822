/*
 * Packs bytes into a checksummed zstd frame and unpacks them again, with one size limit for both
 * directions. Failure to pack throws, while bytes that cannot be unpacked give nothing.
 */
#include "engine/headless/storage/compression.h"

#include <zstd.h>

#include <memory>

#include "engine/headless/storage/storage.h"
#include "support/text.h"

namespace loam::headless {
namespace {

constexpr int LEVEL = 1;
constexpr std::size_t MAX_SIZE = std::size_t{256} << 20;

}  // namespace

std::string compress(std::string_view bytes) {
  if (bytes.size() > MAX_SIZE) throw StorageError(concat("A record of ", bytes.size(), " bytes is too large to save"));
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  if (!context) throw std::bad_alloc();
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, LEVEL);
  // Stores a checksum of the content in the frame, which ZSTD_decompress verifies; damage that
  // still unpacks would otherwise go unnoticed.
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);

  // Room for the worst case, cut down to the real size afterwards.
  std::string packed(ZSTD_compressBound(bytes.size()), '\0');
  const std::size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(size)) throw StorageError(concat("Compression failed: ", ZSTD_getErrorName(size)));
  packed.resize(size);
  return packed;
}

std::optional<std::string> decompress(std::string_view packed) {
  // The codes for an unknown size and for an error are above the limit too.
  const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
  // Tested before the allocation, so a damaged header cannot ask for more than MAX_SIZE.
  if (size > MAX_SIZE) return {};
  std::string bytes(size, '\0');
  // Error codes are sizes far above the limit, so this one comparison catches errors as well as a
  // wrong length.
  if (ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != size) return {};
  return bytes;
}

}  // namespace loam::headless
