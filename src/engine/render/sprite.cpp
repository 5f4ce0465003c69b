/*
 * Looks sprites up by name in atlases that are read once per folder and then kept. `Find` lowers
 * the name's case, takes the folder out of it and asks `AtlasOf`, which reads the folder's JSON
 * description at first use. Only the sizes of the pages are known by then. A page's pixels are
 * loaded when it is uploaded or prepared, from one of two files chosen by the window's density.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/asset_misses.h"
#include "engine/assets/resources.h"
#include "engine/render/atlas_description.h"
#include "engine/render/texture.h"
#include "platform/gpu.h"

namespace tavik {
namespace {

/// Above this many window pixels to a screen unit, the finer pages are used.
constexpr float kFineFromDensity = 1.1f;

class AtlasPage : public Texture {
 public:
  AtlasPage(std::string path, Vec2 size) : size(size), path_(std::move(path)) {}

  const Vec2 size;

  // `fine_` tells which file `copy` was made from, so a copy is replaced only when the density
  // crosses the threshold. At 1.1 the "@1.png" file is still used, at 1.25 the "@1.5.png" one.
  void Upload(Gpu& gpu, float density, std::unique_ptr<GpuTexture>& copy) override {
    const bool fine = IsFine(density);
    if (copy && fine == fine_) return;
    fine_ = fine;
    copy = gpu.CreateTexture(TakePicture(fine));
  }

  void Prepare(float density) override {
    const bool fine = IsFine(density);
    if (prepared_.valid() && preparedFine_ == fine) return;
    preparedFine_ = fine;
    // The file is located here, on the calling thread. The new thread gets a path of its own and
    // touches nothing of the page.
    prepared_ = std::async(std::launch::async, [file = File(fine)] { return Read(file); });
  }

  // A future from `std::async` waits for its thread when it is let go, so this blocks while the
  // file is still being read.
  void ForgetPrepared() override { prepared_ = {}; }

 private:
  static bool IsFine(float density) { return density > kFineFromDensity; }

  static Picture Read(const std::filesystem::path& file) { return Premultiplied(LoadPicture(file)); }

  std::filesystem::path File(bool fine) const {
    return Resources::Locate(path_ + (fine ? "@1.5.png" : "@1.png"));
  }

  /// The picture that `Prepare` began, once it is done, or else the file read now.
  Picture TakePicture(bool fine) {
    // `get` waits if the reading is not over, throws here what the reading threw, and leaves the
    // future invalid, so a prepared picture is used once.
    if (prepared_.valid() && preparedFine_ == fine) return prepared_.get();
    prepared_ = {};
    return Read(File(fine));
  }

  std::string path_;
  bool fine_ = false;
  std::future<Picture> prepared_;
  bool preparedFine_ = false;
};

struct Atlas {
  // Held by pointer because sprites point at their pages: the addresses must outlast growth of the
  // vector and moves of the atlas.
  std::vector<std::unique_ptr<AtlasPage>> pages;
  std::map<std::string, Sprite> sprites;  // By their full names.
};

Sprite MakeSprite(std::string name, const AtlasDescription::Entry& entry, AtlasPage& page) {
  Sprite sprite{.name = std::move(name),
                .texture = &page,
                .uv = UvOfArea(entry.topLeft, entry.size, page.size),
                .size = entry.size,
                .pivot = entry.pivot,
                .origin = entry.origin,
                .border = entry.border,
                .opaque = entry.opaque};
  sprite.outline.reserve(entry.outline.size());
  for (const Vec2 fromTopLeft : entry.outline) {
    // From y down, counted from the top left, to y up, counted from the pivot. In a 100 by 40
    // sprite with its pivot in the middle, (10, 5) becomes (10, 35) and then (-40, 15).
    sprite.outline.push_back(Vec2(fromTopLeft.x, sprite.size.y - fromTopLeft.y) - sprite.pivot * sprite.size);
  }
  return sprite;
}

/// A folder that has no atlas reads as an empty one.
Atlas ReadAtlas(const std::string& folder) {
  const std::string path = "art/" + folder + "atlas.json";
  Atlas atlas;
  if (!Resources::Exists(path)) return atlas;

  try {
    const AtlasDescription description = ReadAtlasDescription(Resources::LoadText(path));
    for (const Vec2 size : description.pages) {
      // The number of pages so far names the next one: the first page of "ui/" is "art/ui/0", to
      // which `File` adds the ending.
      atlas.pages.push_back(
          std::make_unique<AtlasPage>(fmt::format("art/{}{}", folder, atlas.pages.size()), size));
    }
    for (const AtlasDescription::Entry& entry : description.sprites) {
      std::string name = folder + entry.name;
      // The baker writes the sprites in the order of their names, so each goes at the end.
      atlas.sprites.emplace_hint(atlas.sprites.end(), name,
                                 MakeSprite(name, entry, *atlas.pages.at(entry.page)));
    }
  } catch (const std::exception& error) {
    throw AssetError(fmt::format("The atlas \"{}\" is damaged: {}", path, error.what()));
  }
  return atlas;
}

// An empty atlas is remembered too, so a folder without one is looked for once. A damaged one
// throws before it is stored and is read again at the next call. Map entries do not move, so the
// reference holds as others are added.
const Atlas& AtlasOf(const std::string& folder) {
  static std::map<std::string, Atlas> atlases;
  auto found = atlases.find(folder);
  if (found == atlases.end()) found = atlases.emplace(folder, ReadAtlas(folder)).first;
  return found->second;
}

}  // namespace

const Sprite* Sprites::Get(std::string_view name) {
  const Sprite* sprite = Find(name);
  if (!sprite) throw AssetError(fmt::format("The sprite \"{}\" is missing", name));
  return sprite;
}

const Sprite* Sprites::Find(std::string_view name) {
  std::string key(name);
  std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });

  // "UI/Close" gives the folder "ui/" and the key "ui/close". Without a slash, `npos + 1` wraps to
  // 0 and the folder is empty.
  const Atlas& atlas = AtlasOf(key.substr(0, key.rfind('/') + 1));
  const auto found = atlas.sprites.find(key);
  if (found != atlas.sprites.end()) return &found->second;
  AssetMisses::Note("sprite", name);
  return nullptr;
}

}  // namespace tavik
