#include "file_provider/entry_attributes.h"

#include "por/access/properties.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/scripted_driver.h"
#include "tests/support/units.h"

namespace QelFileItemProvider {
namespace {

using Testing::Failure;
using Testing::ScriptedEntry;

Por::UnitPtr Convert(const ScriptedEntry& entry) {
  return ConvertEntryAttributes(entry, u"shown", Testing::Factory());
}

TEST(EntryAttributes, TakeWhatTheDriverTellsInTheExpectedType) {
  ScriptedEntry entry(u"name", EntryKind::Directory);
  entry.attributes = {{"ModificationTime", std::int64_t{-5}},
                      {"Size", Common::String(u"12")},
                      {"volume_label", Common::String(u"DATA")}};
  EXPECT_UNIT(*Convert(entry),
              "{ModificationTime: -5i64, Size: 0u64, VolumeLabel: 'DATA', FileType: 128, NativePath: '',"
              " AlternativeNames: ['shown']<IsContainer: 'vector'>}");

  entry.failures = {{"GetAttributes", Failure(1)}, {"GetKind", Failure(2)}, {"GetNativePath", Failure(3)}};
  EXPECT_UNIT(*Convert(entry),
              "{ModificationTime: 0i64, Size: 0u64, AlternativeNames: ['shown']<IsContainer: 'vector'>}");
}

TEST(EntryAttributes, ARemovableMediumIsReadyWhenItHasAChild) {
  ScriptedEntry drive(u"drive", EntryKind::RemovableMedium);
  const auto readiness = [&] {
    return Testing::Show(Por::Util::GetProperty(*Convert(drive), "MediaIsReady").GetValue());
  };
  EXPECT_EQ(readiness(), "false");
  drive.children.push_back(std::make_shared<ScriptedEntry>(u"file"));
  EXPECT_EQ(readiness(), "true");
  drive.failures["GetChildren"] = Failure(1).WithCause(Failure(0x4000B));
  EXPECT_EQ(readiness(), "false");
  drive.failures["GetChildren"] = Failure(1);
  EXPECT_ERROR(1, Convert(drive));
}

}  // namespace
}  // namespace QelFileItemProvider
