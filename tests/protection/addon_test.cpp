/*
 * Checks an add-on that creates its protector when first asked, hands out the same one until it is
 * released, and returns failures as error values. Factories that count, fail once or run slowly
 * are put behind it to show when a creation takes place, also with several threads asking
 * together. The last test covers the prohibiting variant, whose selection passes calls on to an
 * inner one.
 */
#include "protection/addon.h"

#include <array>
#include <atomic>
#include <thread>

#include "host/components/component_provider.h"
#include "protection/customizable_protector.h"
#include "protection/prohibiting_protector.h"
#include "tests/support/assertion_recorder.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/at_once.h"
#include "tests/support/mock_selection.h"

namespace Vorel::Qel {
namespace {

using Testing::Codes;
using Testing::CodesOf;
using testing::Ref;

// Its first protector fails.
struct FlakyFactory final : ProtectorFactory {
  explicit FlakyFactory(int& callCount) : calls(callCount) {}

  std::unique_ptr<Protector> CreateProtector(Runtime::ComponentProvider& components, const Common::Guid& id,
                                             const std::shared_ptr<const Por::View::Unit>& itemType) const override {
    // Counts the failed attempt too: call 1 throws, call 2 and later ones create.
    if (++calls == 1) {
      throw Testing::Failure(7);
    }
    return DelegatingProtectorFactory().CreateProtector(components, id, itemType);
  }

  // The add-on takes ownership of the factory, so the count lives with the caller, who must keep
  // it longer than the add-on. As a reference it can also be changed in the const method.
  int& calls;
};

class ProtectionAddonTest : public testing::Test {
 protected:
  Host::ComponentProvider components;
  Protector* protector = nullptr;
};

TEST_F(ProtectionAddonTest, ReportsAFailedProtectorAndKeepsAGoodOneUntilItIsReleased) {
  int calls = 0;
  ComputerProtectionAddon addon({}, "type", "Sample", std::make_unique<FlakyFactory>(calls));
  const Common::Error error = addon.GetProtector(components, protector);
  // The add-on's own code comes first and the factory's failure 7 follows as its cause.
  EXPECT_EQ(CodesOf(error), (Codes{0x133003C, 7}));
  EXPECT_EQ(error.GetMessage(), u"The add-on 'Sample' could not create its protector.");
  EXPECT_STREQ(error.GetLocation().function, "GetProtector");
  EXPECT_EQ(protector, nullptr);

  EXPECT_EQ(addon.GetProtector(components, protector), Common::Success);
  EXPECT_EQ(addon.GetProtector(components, protector), Common::Success);
  // One failed creation and one good one; the third request was served with the protector already
  // made.
  EXPECT_EQ(calls, 2);
  addon.ReleaseProtector();
  EXPECT_EQ(addon.GetProtector(components, protector), Common::Success);
  EXPECT_EQ(calls, 3);
}

TEST_F(ProtectionAddonTest, MakesOneProtectorForThreadsThatAskFirstAtOnce) {
  // A slow creation, so that the others ask while it runs.
  struct SlowFactory final : ProtectorFactory {
    std::unique_ptr<Protector> CreateProtector(Runtime::ComponentProvider& components, const Common::Guid& id,
                                               const std::shared_ptr<const Por::View::Unit>& itemType) const override {
      // Counted before the wait, so a second thread that got this far would show even while the
      // first is still busy.
      ++created;
      for (int i = 0; i < 10'000; ++i) {
        std::this_thread::yield();
      }
      return DelegatingProtectorFactory().CreateProtector(components, id, itemType);
    }

    // Mutable because creation is const, atomic because several threads might reach it.
    mutable std::atomic<int> created = 0;
  };
  auto factory = std::make_unique<SlowFactory>();
  // Taken before the move. Ownership changes hands but the object stays where it is, so the
  // reference holds while the add-on lives.
  const SlowFactory& counted = *factory;
  ComputerProtectionAddon addon({}, "type", "Sample", std::move(factory));
  // One slot for each thread, so that no two of them write the same pointer.
  std::array<Protector*, 8> protectors{};
  Testing::CallAtOnce(protectors.size(), [&](std::size_t i) {
    EXPECT_EQ(addon.GetProtector(components, protectors[i]), Common::Success);
  });
  EXPECT_EQ(counted.created, 1);
  for (Protector* const each : protectors) {
    EXPECT_EQ(each, protectors.front());
  }
}

TEST_F(ProtectionAddonTest, FailsWithoutAFactory) {
  const Testing::AssertionRecorder assertions;
  ComputerProtectionAddon addon({}, "type", "Sample", nullptr);
  // A missing factory also raises an assertion, and the error then has no cause behind it.
  EXPECT_EQ(CodesOf(addon.GetProtector(components, protector)), Codes{0x133003C});
  EXPECT_THAT(assertions.Conditions(), testing::ElementsAre("Factory.get()"));
}

TEST_F(ProtectionAddonTest, AProhibitingProtectorInterceptsNothingButInclude) {
  const auto addon = CreateProhibitingProtectionAddon({}, "type", "Sample");
  ASSERT_EQ(Common::CastTo<ProtectionAddon>(*addon)->GetProtector(components, protector), Common::Success);
  Testing::RecordingHandler handler;
  EXPECT_EQ(protector->CreateProtection()->Protect({}, nullptr, handler), nullptr);
  EXPECT_EQ(handler.Result(), Common::Success);

  // Strict, so a call to the inner selection that is not expected below fails the test.
  testing::StrictMock<Testing::MockSelection> inner;
  const auto selection = protector->CreateSelection(inner);
  // Released before the selection is used: a selection already made has to work on without the
  // add-on's protector.
  Common::CastTo<ProtectionAddon>(*addon)->ReleaseProtector();
  const Zat::ItemKey key;
  // Ref compares addresses, so the very same key and handler have to arrive.
  EXPECT_CALL(inner, Exclude(Ref(key), Ref(handler)));
  EXPECT_CALL(inner, Commit(Ref(handler)));
  selection->Exclude(key, handler);
  selection->Commit(handler);
}

}  // namespace
}  // namespace Vorel::Qel
