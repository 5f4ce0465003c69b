/*
 * Source files become sprites that carry their finished SVG text, size, pivot and border. Folders
 * are searched for files, the files are read in parallel, and each yields one sprite for each
 * family member in its metadata, or a single one without. Every member composes the file anew with
 * its own attributes as values. Names are checked last, in one thread, once all sprites are known.
 */
#include "baker/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <sstream>

#include "baker/compose.h"
#include "baker/jobs.h"

namespace baker {
namespace {

// Commas and spaces both separate, so "0,0 20 30" is four numbers. Too few fail the stream, and
// anything left over is caught by reading one more word.
template <std::size_t kCount>
std::array<double, kCount> ParseNumbers(const std::string& text, const fs::path& file,
                                        std::string_view what) {
  std::string spaced = text;
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream stream(spaced);
  std::array<double, kCount> numbers{};
  for (double& number : numbers) stream >> number;
  if (std::string rest; !stream || stream >> rest) {
    throw FileError(file, fmt::format("{} needs {} number(s), not \"{}\"", what, kCount, text));
  }
  return numbers;
}

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// Removing first means that it works whether or not the attribute was there, and leaves just one.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name).set_value(value.c_str());
}

Sprite ReadSprite(const fs::path& file, const Values& values) {
  const pugi::xml_document document = Compose(file, values);
  const pugi::xml_node root = document.document_element();
  // A family member's value wins over the attribute of the file's root. If neither exists the text
  // is empty, which the viewBox refuses and the pivot and border take as not given.
  const auto setting = [&](const char* own, const char* ofFile) -> std::string {
    return values.contains(own) ? values.at(own) : root.attribute(ofFile).value();
  };

  const std::string viewBox = setting("viewBox", "viewBox");
  const auto [x, y, width, height] = ParseNumbers<4>(viewBox, file, "viewBox");
  if (width < 1 || height < 1) throw FileError(file, "the viewBox is empty");
  double scale = 1;
  if (values.contains("fit"))
    scale = ParseNumbers<1>(values.at("fit"), file, "fit")[0] / std::max(width, height);

  Sprite sprite{.file = file,
                .name = values.contains("name") ? values.at("name") : file.stem().string(),
                .width = std::max(1, Round(width * scale)),
                .height = std::max(1, Round(height * scale)),
                .origin = {Round(x), Round(y)}};
  if (const std::string text = setting("pivot", "data-pivot"); !text.empty()) {
    const auto [pivotX, pivotY] = ParseNumbers<2>(text, file, "pivot");
    // A fraction of the size, with y counted from the bottom although SVG counts it from the top:
    // in "0 0 100 200" the pivot "50 200" becomes 0.5, 0.
    sprite.pivot = {(pivotX - x) / width, 1 - (pivotY - y) / height};
  }
  if (const std::string text = setting("border", "data-border"); !text.empty()) {
    // Borders are given in viewBox units and follow the sprite's scale: 10 at scale 0.25 is 2.5,
    // rounded to 3.
    std::ranges::transform(ParseNumbers<4>(text, file, "border"), sprite.border.begin(),
                           [&](double side) { return Round(side * scale); });
  }

  // Written back because a member may have chosen its own part of the drawing.
  SetAttribute(root, "viewBox", viewBox);
  // Rounding can alter the proportions a little; the drawing then stretches to fill the sprite
  // instead of leaving a strip free.
  SetAttribute(root, "preserveAspectRatio", "none");
  // Parts copied from other files may use xlink:href without bringing the declaration from their
  // old root.
  SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
  SetAttribute(root, "width", std::to_string(sprite.width));
  SetAttribute(root, "height", std::to_string(sprite.height));
  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw);
  sprite.svg = std::move(svg).str();
  return sprite;
}

std::vector<Sprite> ReadFamily(const fs::path& file) {
  const pugi::xml_document source = LoadSvg(file);
  std::vector<Sprite> family;
  for (const pugi::xml_node member : source.document_element().child("metadata").children("sprite")) {
    family.push_back(ReadSprite(file, AttributesOf(member)));
  }
  // Without members there are no values either, so a {name} in such a file is an error.
  if (family.empty()) family.push_back(ReadSprite(file, {}));
  return family;
}

// The underscore keeps files such as _defs.svg from becoming sprites. The test applies to what a
// folder holds; a file named directly is taken as it is.
bool IsSpriteFile(const fs::path& file) {
  return file.extension() == ".svg" && !file.filename().string().starts_with('_');
}

std::vector<fs::path> ListSpriteFiles(const std::vector<fs::path>& sources) {
  // Sorts the files and drops repeated paths, so the order of sprites does not depend on how the
  // system lists a folder.
  std::set<fs::path> files;
  for (const fs::path& source : sources) {
    if (fs::is_directory(source)) {
      std::ranges::copy_if(fs::recursive_directory_iterator(source), std::inserter(files, files.end()),
                           IsSpriteFile);
    } else {
      files.insert(source);
    }
  }
  return {files.begin(), files.end()};
}

}  // namespace

std::vector<Sprite> ReadSprites(const std::vector<fs::path>& sources) {
  const std::vector<fs::path> files = ListSpriteFiles(sources);
  std::vector<std::vector<Sprite>> families(files.size());
  RunJobs(files.size(), [&](std::size_t index) { families[index] = ReadFamily(files[index]); });

  std::vector<Sprite> sprites;
  std::map<fs::path, fs::path> fileOfSprite;
  for (std::vector<Sprite>& family : families) {
    for (Sprite& sprite : family) {
      // A name may occur once in each folder. The sprite of y.svg clashes with a family member
      // called y from x.svg beside it, but not with a y in another folder.
      const auto [first, isNew] = fileOfSprite.emplace(sprite.file.parent_path() / sprite.name, sprite.file);
      if (!isNew) {
        throw FileError(sprite.file, fmt::format("{} is also in {}", sprite.name, first->second.string()));
      }
      sprites.push_back(std::move(sprite));
    }
  }
  return sprites;
}

}  // namespace baker
