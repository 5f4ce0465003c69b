/*
 * Encrypts and decrypts bytes with Nettle's DES and CBC routines, adding the padding on the way
 * in, then checking and removing it on the way out.
 */
#include "engine/assets/des.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>

namespace tavik::des {
namespace {

constexpr std::size_t kBlockSize = DES_BLOCK_SIZE;

des_ctx Schedule(const Block& key) {
  des_ctx context;
  des_set_key(&context, key.data());  // A weak key is reported, but still works.
  return context;
}

// Nettle's CBC calls pass the context as a `void` pointer, so this adapter restores its type.
void EncryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
  des_encrypt(static_cast<const des_ctx*>(context), size, to, from);
}

void DecryptBlocks(const void* context, std::size_t size, std::uint8_t* to, const std::uint8_t* from) {
  des_decrypt(static_cast<const des_ctx*>(context), size, to, from);
}

}  // namespace

Bytes Encrypt(std::span<const std::uint8_t> plain, const Block& key, Block iv) {
  // From 1 to 8, never 0: 5 bytes get three bytes of value 3, and 16 bytes get a whole block of
  // 8s. Decrypt counts on at least one.
  const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
  Bytes bytes(plain.size() + padding, static_cast<std::uint8_t>(padding));
  std::ranges::copy(plain, bytes.begin());

  const des_ctx context = Schedule(key);
  // CBC updates the vector in place; `iv` is a copy, so the caller's stays unchanged.
  cbc_encrypt(&context, EncryptBlocks, kBlockSize, iv.data(), bytes.size(), bytes.data(), bytes.data());
  return bytes;
}

std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher, const Block& key, Block iv) {
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return std::nullopt;

  Bytes bytes(cipher.size());
  const des_ctx context = Schedule(key);
  cbc_decrypt(&context, DecryptBlocks, kBlockSize, iv.data(), bytes.size(), bytes.data(), cipher.data());

  const std::uint8_t padding = bytes.back();
  // Checked before the count below, so that `end() - padding` stays inside the buffer, which holds
  // at least one block.
  if (padding == 0 || padding > kBlockSize) return std::nullopt;
  if (std::count(bytes.end() - padding, bytes.end(), padding) != padding) return std::nullopt;

  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace tavik::des
