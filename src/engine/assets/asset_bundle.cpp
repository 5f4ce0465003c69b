/*
 * Pairs a JSON description, read through Resources, with the path that its sprites share. Load
 * logs an AssetError and returns null instead of passing it on.
 */
#include "engine/assets/asset_bundle.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"

namespace tavik {

AssetBundle::AssetBundle(std::string_view path, nlohmann::json description)
    : path_(path), description_(std::make_unique<nlohmann::json>(std::move(description))) {}

// Defined here because the header only forward-declares the JSON type, which must be complete to
// be deleted.
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::Load(std::string_view path) {
  try {
    return std::make_unique<AssetBundle>(path, Resources::LoadJson(std::string(path) + ".json"));
  } catch (const AssetError& error) {
    spdlog::error("{}", error.what());
    return nullptr;
  }
}

}  // namespace tavik
