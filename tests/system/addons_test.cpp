/*
 * Tests the module's add-ons as a host would meet them: their order and services, the item types
 * that the providers describe, and the protectors found by item type. Expected schemas are written
 * in the unit notation, and the protectors are driven with a mocked selection and a recording
 * handler in place of the host's.
 */
#include "async/idle_action.h"
#include "protection/protector.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/hosted_module.h"
#include "tests/support/mock_selection.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

using testing::Ref;

class Addons : public testing::Test, protected HostedModule {};

TEST_F(Addons, ComeInOrderAndOfferOneServiceEach) {
  Names seen;
  for (const auto& addon : module.GetAddons()) {
    EXPECT_EQ(addon->GetValue(), 1);
    // The names given to Cast are pointer types as the Itanium C++ ABI mangles them, the first
    // being Vorel::Zat::ItemProviderAddOn*. An add-on that answers to both gets both suffixes and
    // so fails the comparison.
    seen.push_back(addon->GetName() + (addon->Cast("PN5Vorel3Zat17ItemProviderAddOnE") != nullptr ? " items" : "") +
                   (addon->Cast("PN5Vorel3Qel15ProtectionAddonE") != nullptr ? " protection" : ""));
  }
  EXPECT_EQ(seen, (Names{"SmbVirtualRootAddon items", "NetworkFolderProtector protection",
                         "WorkgroupProtector protection", "SmbFileItemProvider items", "SmbFileProtector protection",
                         "SmbDirProtector protection", "SmbShareProtector protection"}));
}

TEST_F(Addons, DescribeTheirItemTypes) {
  // Parsing the text and showing it again brings it into the canonical spelling, so the spacing
  // used here doesn't matter.
  const auto schema = [](const std::string& text) { return ": " + Show(*MakeUnit(text)); };
  const std::string names = "AlternativeNames: ['smb']<IsContainer: 'vector'>";
  const std::string fileSchema = schema("{" + names + ", HumanPathRefs: ['NativePath']<IsContainer: 'vector'>}");

  EXPECT_EQ(DescribeItemTypes(module.GetProvider("SmbVirtualRootAddon")), Names{"ozm::network < ozm::root"});
  EXPECT_EQ(DescribeItemTypes(Smb()),
            (Names{"ozm::smb::workgroup < ozm::network", "ozm::smb::host < ozm::smb::workgroup" + fileSchema,
                   "ozm::smb::share < ozm::smb::host" + fileSchema,
                   "ozm::smb::dir < ozm::smb::share, ozm::smb::dir" + fileSchema,
                   "ozm::smb::file < ozm::smb::dir" + fileSchema,
                   "ozm::smb::human_path" + schema("{" + names + ", ResolveExpert: true, Proxiable: false}")}));
}

TEST_F(Addons, RefuseTheNetworkAndWorkgroupsAndLeaveTheRestToTheHost) {
  const struct {
    const char* type;
    const char* id;
    bool refused;
  } protectors[] = {
      {"ozm::network", "428CF30C-3472-432C-885E-056A267823FD", true},
      {"ozm::smb::workgroup", "2084B67E-E632-49D7-B64E-05760D917C6B", true},
      {"ozm::smb::share", "BDF9F96A-9B88-40D8-A652-B3E886C0858A", false},
      {"ozm::smb::dir", "07F0F275-88C8-45B6-BC2D-5B395C8F9864", false},
      {"ozm::smb::file", "34A99546-F1FF-459A-8BA4-1050D2929D3E", false},
  };
  // One empty composite serves every row, as the expected outcome depends on the item type alone.
  const std::shared_ptr<const Por::View::Unit> item = MakeUnit("{}");
  for (const auto& [type, id, refused] : protectors) {
    SCOPED_TRACE(type);
    const Vorel::Qel::Protector* const protector = module.FindProtector(type);
    // Ends the whole test, not just this row, because the pointer is dereferenced next.
    ASSERT_NE(protector, nullptr);
    EXPECT_EQ(Common::GuidToString(protector->GetId()), id);

    const Vorel::Zat::ItemKey key = {u"the id", type};
    // Being strict, the mock fails the test on any call that isn't expected. For a refused type
    // this shows that the host's own selection is never asked.
    testing::StrictMock<MockSelection> own;
    RecordingHandler handler;
    if (refused) {
      // A refusal returns no job, and its error must have reached the handler by the time Include
      // returns.
      EXPECT_EQ(protector->CreateSelection(own)->Include(key, item, handler), nullptr);
      EXPECT_EQ(CodesOf(handler.Result()), Codes{0x1330045});
      EXPECT_TRUE(handler.Result().GetMessage().starts_with(u"The item 'the id' cannot be protected."));
    } else {
      // Needed only as a recognisable job: the pointer that the host's selection returns must come
      // back unchanged.
      const auto job = Async::IdleAction().Perform(handler);
      // Ref compares addresses, so the very same key and handler must be passed on, not copies or
      // wrappers.
      EXPECT_CALL(own, Include(Ref(key), item, Ref(handler))).WillOnce(testing::Return(job));
      EXPECT_EQ(protector->CreateSelection(own)->Include(key, item, handler), job);
      // The protector itself must report nothing when it delegates; the result is left to the
      // host's job.
      EXPECT_EQ(handler.Count(), 0U);
    }
  }
  // Hosts are described as an item type above but have no protector.
  EXPECT_EQ(module.FindProtector("ozm::smb::host"), nullptr);
}

}  // namespace
}  // namespace Testing
