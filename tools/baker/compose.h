#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "baker/files.h"

namespace baker {

// What the `{names}` of a file stand for.
using Values = std::map<std::string, std::string>;

pugi::xml_document LoadSvg(const fs::path& file);

Values AttributesOf(pugi::xml_node node);

// The file as a picture that stands alone: its names filled in, the definitions that it borrows copied in,
// and its includes replaced by their drawings.
pugi::xml_document Compose(const fs::path& file, const Values& values);

}  // namespace baker
