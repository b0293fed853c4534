#include "module/load_addons.h"

#include <gmock/gmock.h>

#include "common/diagnostics/trace.h"
#include "module/addon_controller.h"
#include "module/trace_binding.h"
#include "tests/support/log_recorder.h"

namespace Core {
namespace {

// Keeps nothing.
struct NamingRegistrar final : AddonRegistrar {
  void Add(std::unique_ptr<Addon>& addon) override { names.push_back(addon != nullptr ? addon->GetName() : "trigger"); }

  std::vector<std::string> names;
};

struct Trigger final : AddonLoadingTrigger {
  void Load(AddonRegistrar& registrar) override {
    std::unique_ptr<Addon> none;
    registrar.Add(none);
  }
};

TEST(LoadAddons, RunsTheTriggersBeforeItsOwnAddons) {
  GetController().Register(nullptr);
  GetController().Register(std::make_unique<Trigger>());
  NamingRegistrar registrar;
  LoadAddons(&registrar);
  ASSERT_EQ(registrar.names.size(), 8U);
  EXPECT_EQ(registrar.names[0], "trigger");
}

TEST(LoadAddons, BindsTheWholeTraceToTheHostOnce) {
  NamingRegistrar registrar;
  LoadAddons(&registrar);
  LoadAddons(&registrar);
  const Logging::Bind another;

  const Testing::LogRecorder log;
  Common::TraceText(Common::TraceLevels::Debug, 0, 0, u"text");
  Common::WriteTraceData(nullptr, Common::TraceLevels::Debug, 0, 0, u"data", nullptr, 0);
  Common::TraceError(Common::TraceLevels::Debug, Common::Error(7, u"error", {}));
  EXPECT_EQ(log.Entries().size(), 3U);
  EXPECT_THAT(log.Text(), testing::StartsWith("text\ndata\nError 0x7: error\n"));
}

}  // namespace
}  // namespace Core
