// The cipher text of a level file, deciphered with the shipped key and read.

#include "engine/assets/settings.h"
#include "fuzz_files.h"
#include "play/level/encrypt_data.h"
#include "play/level/level_file.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string key = [] {
    TheFuzzFiles();
    Settings::Load();
    return Settings::Text("levelKey");
  }();

  const std::optional<std::string> text = EncryptData::DecryptString(TextOf(data, size), key);
  if (text) ParseLevel(*text);

  // Whatever is enciphered deciphers to itself.
  const std::string_view plain = TextOf(data, size);
  const std::optional<std::string> cipher = EncryptData::EncryptString(plain, key);
  if (!cipher || EncryptData::DecryptString(*cipher, key) != plain) std::abort();
  return 0;
}
