/*
 * Checks names, hashes passwords and makes up addresses, with libsodium for the hashing. One short
 * digest serves three ends: the salt of a password hash, an equal-length form of two compared
 * texts, and the bytes of an address. Nothing random goes in, so the same input gives the same
 * result in every run.
 */
#include "engine/headless/players/credentials.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "support/text.h"

namespace loam::headless {
namespace {

constexpr size_t MAX_NAME_LENGTH = 20;
// Stored hashes depend on these three.
constexpr unsigned HASH_PASSES = 2;
constexpr size_t HASH_MEMORY_BYTES = 19 << 20;
constexpr size_t HASH_BYTES = 32;

using Digest = std::array<unsigned char, crypto_pwhash_SALTBYTES>;

Digest digest_of(std::string_view text) {
  // Calling sodium_init again is harmless: it then returns 1, and only a negative result is a
  // failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
  Digest digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                     nullptr, 0);
  return digest;
}

std::string hex(std::span<const unsigned char> bytes) {
  std::string text(bytes.size() * 2, '\0');
  // The extra 1 is for the closing zero, which lands on the string's own terminator.
  sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
  return text;
}

}  // namespace

bool is_valid_player_name(std::string_view name) {
  return !name.empty() && name.size() <= MAX_NAME_LENGTH &&
         std::ranges::all_of(name, [](char c) { return is_word_character(c) || c == '-'; });
}

std::string password_hash(std::string_view name, std::string_view password) {
  if (password.empty()) return "";
  // The salt comes from the name, so a login can repeat the hash without a stored salt, and the
  // same password hashes differently under another name.
  const Digest salt = digest_of(concat("loam password of ", name));
  std::array<unsigned char, HASH_BYTES> hash;
  if (crypto_pwhash(hash.data(), hash.size(), password.data(), password.size(), salt.data(), HASH_PASSES,
                    HASH_MEMORY_BYTES, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("Not enough memory to hash a password");
  return concat("argon2id$", hex(hash));
}

bool secrets_match(std::string_view first, std::string_view second) {
  const Digest first_digest = digest_of(first), second_digest = digest_of(second);
  return sodium_memcmp(first_digest.data(), second_digest.data(), first_digest.size()) == 0;
}

std::string address_of(std::string_view name) {
  constexpr size_t GROUPS = 4, GROUP_BYTES = 2;
  const Digest digest = digest_of(name);
  std::string address = "fd00:";
  // The first group's colon meets the one that ends the prefix, which gives "fd00::" and then four
  // groups of 4 hex digits. They use up 8 of the digest's 16 bytes.
  for (size_t group = 0; group < GROUPS; ++group)
    address += concat(':', hex(std::span(digest).subspan(group * GROUP_BYTES, GROUP_BYTES)));
  return address;
}

}  // namespace loam::headless
