#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// DES in CBC mode with PKCS7 padding.
namespace tavik::des {

// A key or an initialisation vector.
using Block = std::array<std::uint8_t, 8>;
using Bytes = std::vector<std::uint8_t>;

Bytes Encrypt(std::span<const std::uint8_t> plain, const Block& key, Block iv);

// Nothing when the input is not whole blocks or its padding is wrong.
std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher, const Block& key, Block iv);

}  // namespace tavik::des
