#pragma once

#include "engine/base/signal.h"

namespace tavik {

/// The protocol with the host. The last four have an item or a level added to them.
enum class HostMessageCode {
  OpenGood = 0,
  OpenShare = 1,
  OpenExitDialog = 2,
  OpenRateDialog = 6,
  OpenMore = 7,
  OpenVideoAd = 8,
  Open5Star = 30,
  OpenRank = 101,
  BuyItem = 50,
  EnterStage = 20000,
  WinStage = 30000,
  LoseStage = 40000,
};

/// Sends the host its messages. Answers come to `SystemNotify`.
class SystemPorting {
 public:
  static constexpr const char* androidPkg = "qvx.tarn.wisp.solitaire.Game";
  static inline Signal<> onOpenMore;

  /// Throws when the host is missing.
  static void SendMesseageToAndroid(int msg);

  static void OpenGood() { Send(HostMessageCode::OpenGood); }
  static void OpenShare() { Send(HostMessageCode::OpenShare); }
  static void OpenExitDialog() { Send(HostMessageCode::OpenExitDialog); }
  static void OpenRateDialog() { Send(HostMessageCode::OpenRateDialog); }
  static void OpenVideoAd() { Send(HostMessageCode::OpenVideoAd); }
  static void Open5Star() { Send(HostMessageCode::Open5Star); }
  static void OpenRank() { Send(HostMessageCode::OpenRank); }
  static void BuyItem(int itemIndex) { Send(HostMessageCode::BuyItem, itemIndex); }
  static void OpenMore();
  static void OpenFullScreenAd();

  /// These never throw.
  static void EnterStage(int stage) { SendQuietly(HostMessageCode::EnterStage, stage); }
  static void WinStage(int stage) { SendQuietly(HostMessageCode::WinStage, stage); }
  static void LoseStage(int stage) { SendQuietly(HostMessageCode::LoseStage, stage); }

 private:
  static void Send(HostMessageCode code, int offset = 0) {
    SendMesseageToAndroid(static_cast<int>(code) + offset);
  }
  static void SendQuietly(HostMessageCode code, int offset);
};

}  // namespace tavik
