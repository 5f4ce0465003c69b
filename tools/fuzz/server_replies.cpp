// The answers of the servers: the ad configuration, the promotion list, and the remote values fetched
// from an address.

#include "core/remote/remote_config.h"
#include "core/store/ad_config.h"
#include "fuzz_files.h"
#include "platform/platform.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "platform/simulated/simulated_device.h"
#include "platform/simulated/simulated_http_client.h"
#include "services/promotion/promo_list.h"

using namespace tavik;

namespace {

/// Whatever the list names, its pictures are kept inside the data folder.
void ReadPromotionList(std::string_view reply) {
  const std::vector<std::string> fields = Promotion::SplitPromoList(reply);
  const std::filesystem::path data = "/data";
  for (int adCount = 0; adCount < 4; ++adCount) {
    // Not every count yields a pair, and a count without one is passed over.
    const std::optional<int> pair = Promotion::NextPair(fields, adCount);
    if (!pair) continue;
    const Promotion::Pair shown = Promotion::PairAt(fields, *pair);
    Promotion::IsWebAddress(shown.link);
    Promotion::IsWebAddress(shown.picture);
    if (const auto package = Promotion::PackageIdOf(shown.link)) {
      // Normalizing resolves any ".." first, so a name that climbs out, as in /data/../x, becomes
      // /x and its parent no longer equals /data.
      const std::filesystem::path kept = Promotion::CachedPicture(data, *package).lexically_normal();
      if (kept.parent_path() != data) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFiles& files = TheFuzzFiles();
  const std::string_view reply = TextOf(data, size);
  AdConfigReply::Parse(reply);
  ReadPromotionList(reply);

  // Static, because the platform keeps pointers to both after this call returns; the client is
  // built on the device, so the device comes first.
  static SimulatedDevice device;
  static SimulatedHttpClient http(device);
  CurrentPlatform().http = &http;
  CurrentPlatform().device = &device;
  files.Put("remote.json", reply);

  SandboxContext context(files.files);
  SandboxRemoteConfig remote(context);
  remote.Configure("file://" + (files.files.DataFolder() / "remote.json").string());
  // One default each of a whole number, a truth value and a fraction.
  remote.SetDefaults({{"configTimeShowads", 60}, {"ads_display", true}, {"config_blur_theme", 0.5f}}, [] {});
  bool fetched = false;
  remote.Fetch(0, [&](RemoteConfigService::FetchTask) { fetched = true; });
  // Only the callback ends this loop, so Fetch has to call back for a bad reply as well as for a
  // good one. Each turn polls the client and then gives the context a tenth of a second.
  while (!fetched) {
    http.Poll();
    context.Pump(0.1f);
  }
  remote.Activate([] {});
  context.Pump(0.1f);
  // Each key is read as all three types, whatever its value is.
  for (const std::string& key : remote.Keys()) {
    remote.GetBool(key);
    remote.GetInteger(key);
    remote.GetNumber(key);
  }
  return 0;
}
