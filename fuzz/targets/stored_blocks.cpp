// A block's rows in the database: packed, unpacked, and as the record of its last visit; and a rollback change.
#include "engine/headless/items/content_registry.h"
#include "engine/headless/map/block_encoding.h"
#include "engine/headless/storage/compression.h"
#include "engine/headless/storage/storage.h"
#include "fuzz/harness.h"

namespace loam {

namespace {

using namespace headless;

std::string rewritten(std::string_view bytes, ContentRegistry& content) {
  DecodedBlock decoded = decode_block(bytes, {}, content);
  Block block({}, BlockCells(decoded.cells));
  static_cast<NodeAttachments&>(block) = std::move(decoded.attachments);
  return encode_block(block, content);
}

}  // namespace

void fuzz(std::string_view bytes) {
  decompress(bytes);
  try {
    decode_visit(bytes, {});
  } catch (const StorageError&) {
  }

  // A new one each time, since it keeps every name that it meets.
  ContentRegistry content;
  try {
    const std::string change = encode_change(decode_change(bytes, {}, content), content);
    require(encode_change(decode_change(change, {}, content), content) == change, "a rollback change reads back");
  } catch (const StorageError&) {
  }

  std::string written;
  try {
    written = rewritten(bytes, content);
  } catch (const StorageError&) {
    return;
  }
  require(rewritten(written, content) == written, "a block reads back");
}

}  // namespace loam
