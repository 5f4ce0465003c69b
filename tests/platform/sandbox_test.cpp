/*
 * Steps a sandbox context through simulated frames and checks its journal, ad sheets, store and
 * host by their callbacks and by the text files they leave. A sheet is closed by the test itself
 * through Dismiss, whose argument accepts or declines it. For a restart, a test drops one store or
 * host and builds another over the same files.
 */
#include "platform/sandbox/sandbox.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;

class Standins : public EngineTest {
 protected:
  void Pump(int frames = 1) {
    // Each step is a sixtieth of a second, so Pump(120) stands for two seconds.
    for (int frame = 0; frame < frames; ++frame) context.Pump(1 / 60.0f);
  }

  std::string Read(const std::string& name) {
    // A file that can't be read gives an empty string, just as an empty file does.
    return platform.files.Read(Folder() / "sandbox" / name).value_or("");
  }

  SandboxContext context{platform.files};
};

TEST_F(Standins, TheJournalStaysSmall) {
  const std::string text(200, 'x');
  for (int report = 0; report < 5000; ++report) {
    context.Record("analytics", "event", {{"text", text}});
    if (report % 100 == 0) Pump();
  }
  Pump();
  // The texts alone come to 5000 * 200 = 1,000,000 characters, so the journal can only keep this
  // limit by moving or dropping older lines.
  EXPECT_LE(Read("reports.jsonl").size(), 300'000u);
  EXPECT_FALSE(Read("reports.old.jsonl").empty());
  EXPECT_EQ(context.TakeReports().size(), 4096u);
}

TEST_F(Standins, AVideoPaysOnceAndOnlyWhenWatched) {
  int rewards = 0;
  int closes = 0;
  const auto present = [&] {
    context.Present(TestAdSheet(
        AdFormat::Rewarded, [&] { ++closes; }, [&] { ++rewards; }));
  };
  present();
  Pump(120);
  context.Dismiss(false);
  present();
  // The first showing closed after two seconds without paying; 181 frames run just past three. The
  // 300 that follow show that more watching doesn't pay again.
  Pump(181);
  Pump(300);
  context.Dismiss(false);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(context.CurrentSheet(), nullptr);
}

class Buyer : public StoreListener {
 public:
  void OnInitialized() override {}
  void OnInitializeFailed(StoreFailure) override {}
  PurchaseResult ProcessPurchase(const Product& product) override {
    delivered.push_back(product.id);
    return result;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailure) override { failed.push_back(product.id); }
  void OnDeferred(const Product&) override {}

  // Pending leaves a delivered purchase unfinished, so the store must offer it again.
  PurchaseResult result = PurchaseResult::Pending;
  std::vector<std::string> delivered;
  std::vector<std::string> failed;
};

// Each store stands for a run of the game; the next one finds what the last one left.
TEST_F(Standins, APurchaseThatIsNotFinishedComesAgainWithoutAPayment) {
  const std::vector<ProductDefinition> products = {{"coinpackage1"},
                                                   {"removeads", ProductType::NonConsumable}};
  Buyer buyer;
  {
    SandboxStore store(context);
    store.listener = &buyer;
    store.Initialize(products);
    Pump();
    store.Purchase("removeads");
    context.Dismiss(true);
    Pump();
  }
  EXPECT_EQ(Read("unfinished_purchases.txt"), "removeads\n");

  SandboxStore store(context);
  store.listener = &buyer;
  store.Initialize(products);
  // Changed before the next frame, so that the repeated delivery is answered with Complete and
  // leaves the list.
  buyer.result = PurchaseResult::Complete;
  Pump();
  store.Purchase("coinpackage1");
  context.Dismiss(false);
  Pump();
  EXPECT_THAT(buyer.delivered, ElementsAre("removeads", "removeads"));
  EXPECT_THAT(buyer.failed, ElementsAre("coinpackage1"));
  EXPECT_EQ(Read("unfinished_purchases.txt"), "\n");
  EXPECT_EQ(context.CurrentSheet(), nullptr);
}

TEST_F(Standins, TheHostsAnswersOutlastARun) {
  platform.device.networkReachable = false;  // No video is ready, so the host has nothing else to say.
  {
    SandboxContext run(platform.files);
    SandboxHost host(run);
    host.Post("notifyItemBought", "3");
    EXPECT_FALSE(host.TakeMessage());  // The host answers in a later frame.
  }
  SandboxHost host(context);
  // Taken without a Pump, since the answer was already waiting from the earlier run.
  const std::optional<HostMessage> message = host.TakeMessage();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->method, "notifyItemBought");
  EXPECT_EQ(message->argument, "3");
  EXPECT_FALSE(host.TakeMessage());
  EXPECT_EQ(Read("host_answers.jsonl"), "");
}

}  // namespace
}  // namespace tavik
