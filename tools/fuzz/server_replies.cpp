// The answers of the servers: the ad configuration, and the remote values fetched from an address.

#include "core/remote/remote_config.h"
#include "core/store/ad_config.h"
#include "fuzz_files.h"
#include "platform/platform.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "platform/simulated/simulated_device.h"
#include "platform/simulated/simulated_http_client.h"

using namespace tavik;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFiles& files = TheFuzzFiles();
  const std::string_view reply = TextOf(data, size);
  AdConfigReply::Parse(reply);

  static SimulatedDevice device;
  static SimulatedHttpClient http(device);
  CurrentPlatform().http = &http;
  CurrentPlatform().device = &device;
  files.Put("remote.json", reply);

  SandboxContext context(files.files);
  SandboxRemoteConfig remote(context);
  remote.Configure("file://" + (files.files.DataFolder() / "remote.json").string());
  remote.SetDefaults({{"configTimeShowads", 60}, {"ads_display", true}, {"config_blur_theme", 0.5f}}, [] {});
  bool fetched = false;
  remote.Fetch(0, [&](RemoteConfigService::FetchTask) { fetched = true; });
  while (!fetched) {
    http.Poll();
    context.Pump(0.1f);
  }
  remote.Activate([] {});
  context.Pump(0.1f);
  for (const std::string& key : remote.Keys()) {
    remote.GetBool(key);
    remote.GetInteger(key);
    remote.GetNumber(key);
  }
  return 0;
}
