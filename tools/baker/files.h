#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace baker {

namespace fs = std::filesystem;

// A fault that is reported with the file it lies in.
class FileError : public std::runtime_error {
 public:
  FileError(const fs::path& file, const std::string& fault)
      : std::runtime_error(file.string() + ": " + fault) {}
};

std::string ReadFile(const fs::path& file);

// Makes the folder if need be. A reader sees the old file or the whole new one, never a part.
void WriteFile(const fs::path& file, std::string_view content);

}  // namespace baker
