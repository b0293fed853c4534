/*
 * Browses small made-up networks through the loaded module and checks the names, keys, parent
 * keys, attributes and errors that come back. A test first fills the driver's files or the
 * components, then lists a key and uses a key from the answer as the next parent or as the key to
 * resolve. The fixture's recursive walk does this for a whole tree, while the first test spells
 * out one path level by level. Later tests look at what reaches the driver and the log, and at
 * what the data store adds to a share.
 */
#include <gmock/gmock.h>

#include "common/text/format.h"
#include "common/text/utf.h"
#include "host/drivers/network_driver.h"
#include "por/access/properties.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/hosted_module.h"
#include "tests/support/log_recorder.h"
#include "tests/support/units.h"

namespace Testing {
namespace {

using Common::Credentials;
using testing::ElementsAre;
using Vorel::Zat::ItemKey;

const ItemKey Network = {u"vvfs:/smb", "ozm::network"};

class Browsing : public testing::Test, protected HostedModule {
 protected:
  // Checks everything below `parent` and returns the number of items.
  std::size_t ExpectEveryKeyToResolve(const ItemKey& parent) {
    const Vorel::Zat::RequestOptions withoutCredentials =
        MakeUnit("{ParentResolvingWithoutCredentialsPropertyTitle: true}");
    std::size_t count = 0;
    const Host::Answer children = List(Smb(), parent);
    EXPECT_EQ(children.result, Common::Success);
    for (const auto& child : children.items) {
      const ItemKey key = child->GetKey();
      SCOPED_TRACE(testing::PrintToString(key));
      EXPECT_EQ(ErrorOf(*child), Common::Success);
      // The key is also asked for with the type "ozm::smb::human_path" and the same localId.
      // Either way the answer must carry the listed key, including its real type.
      for (const ItemKey& asked : {key, ItemKey{key.localId, "ozm::smb::human_path"}}) {
        ExpectToResolve(asked, nullptr, key, parent);
        // Counted after the first resolve, which may log on, so that only a logon made by the
        // second one would change the number.
        const std::size_t connections = files->GetLogons().size();
        ExpectToResolve(asked, withoutCredentials, key, parent);
        EXPECT_EQ(files->GetLogons().size(), connections);
      }
      // The item counts as one, plus all that lies below it. Files and error items add 0 for that
      // part, which ends the recursion.
      count += 1 + (key.itemType == "ozm::smb::file" || ErrorOf(*child).IsFailure() ? 0 : ExpectEveryKeyToResolve(key));
    }
    return count;
  }

  // Returns void because ASSERT_EQ needs that. A failed assertion leaves only this method, before
  // items[0] is read, and the walk goes on.
  void ExpectToResolve(const ItemKey& asked, const Vorel::Zat::RequestOptions& options, const ItemKey& key,
                       const ItemKey& parent) {
    const Host::Answer answer = Resolve(Smb(), asked, options);
    ASSERT_EQ(NamesOf(answer).size(), 1U);
    EXPECT_EQ(answer.items[0]->GetKey(), key);
    EXPECT_THAT(answer.items[0]->GetParentKeys(), ElementsAre(parent));
  }
};

TEST_F(Browsing, LeadsFromTheMachineToAFile) {
  files->Add(u"docs/2024/a b.txt", 12);
  ItemKey parent = components.rootKey.GetRootKey();
  const Host::Answer top = List(module.GetProvider("SmbVirtualRootAddon"), parent);
  ASSERT_EQ(NamesOf(top), Names{"Network"});
  EXPECT_EQ(top.items[0]->GetKey(), Network);
  EXPECT_EQ(top.items[0]->GetName(), u"vvfs:/smb");
  EXPECT_THAT(top.items[0]->GetParentKeys(), ElementsAre(parent));

  // One row for each level below the network. A path is the whole tail of the key, not an addition
  // to the row before. Names are escaped twice: the space in "a b.txt" becomes %20 in the inner
  // address and then %2520 in the key, while the separators are escaped once, to %2f.
  const struct {
    std::string name;
    Common::String path;
    std::string type;
    std::string attributes;
  } way[] = {
      {"OFFICE", u"%2523OFFICE", "workgroup", "FileType: 140, NativePath: '', Size: 0u64, ModificationTime: 0i64"},
      {"files", u"files%2f", "host", R"(FileType: 141, NativePath: '\\\\files', Size: 0u64, ModificationTime: 0i64)"},
      {"docs", u"files%2fdocs%2f", "share",
       R"(FileType: 142, NativePath: '\\\\files\\docs', Size: 0u64, ModificationTime: 1700000000i64)"},
      {"2024", u"files%2fdocs%2f2024%2f", "dir",
       R"(FileType: 128, NativePath: '\\\\files\\docs\\2024', Size: 0u64, ModificationTime: 1700000000i64)"},
      {"a b.txt", u"files%2fdocs%2f2024%2fa%2520b.txt", "file",
       R"(FileType: 0, NativePath: '\\\\files\\docs\\2024\\a b.txt', Size: 12u64, ModificationTime: 1700000000i64)"},
  };
  const auto withCommonAttributes = [](const std::string& own, const std::string& name) {
    return "{" + own + ", AlternativeNames: ['" + name +
           "']<IsContainer: 'vector'>, MachineID: {ItemType: 'ozm::root', LocalID: 'localhost'}"
           "<Is: 'Vorel::Zat::ItemKey', PrimaryKey>}";
  };
  parent = Network;
  // Each level has a single child, whose key serves as the parent of the next round. After the
  // loop, parent is the key of the file, which cannot be listed.
  for (const auto& [name, path, type, attributes] : way) {
    const Host::Answer answer = List(Smb(), parent);
    ASSERT_EQ(NamesOf(answer), Names{name});
    const Vorel::Zat::Item& item = *answer.items[0];
    EXPECT_EQ(item.GetKey(),
              (ItemKey{u"PATH=vvfs%3a%2fsmb%3fsmb%3a%2f" + path + u"&WORKGROUP=OFFICE", "ozm::smb::" + type}));
    EXPECT_THAT(item.GetParentKeys(), ElementsAre(parent));
    EXPECT_UNIT(*item.GetAttributes(), withCommonAttributes(attributes, name));
    parent = item.GetKey();
  }
  EXPECT_EQ(CodesOf(List(Smb(), parent).result), Codes{0x14B0015});
  EXPECT_EQ(NamesOf(List(Smb(), components.rootKey.GetRootKey())), Names{"OFFICE"});
}

TEST_F(Browsing, EveryListedKeyResolvesToItselfAndItsParentWithAndWithoutCredentials) {
  // Names with characters that have a meaning in a key or an address, or that look like escapes or
  // a second PATH field. The last one equals the host's name.
  const Common::String names[] = {u"100%", u"%zz%41%00", u"#1",           u"a&PATH=b",     u"=+",
                                  u"why?", u"a:b@c",     u" two  words ", u"Grüße 日本 😀", u"files"};
  for (const Common::String& name : names) {
    files->Add(Common::Format(u"{0}/{0}/{0}", name));
  }
  // The workgroup and the host make 2, and each name gives a share, a folder and a file: 2 + 3 *
  // 10 = 32 items.
  EXPECT_EQ(ExpectEveryKeyToResolve(Network), 2 + 3 * std::size(names));
}

TEST(AwkwardNetwork, WorkgroupsAndHostsResolveToo) {
  for (const Common::String name : {u"A B", u"100%", u"%41", u"R&D=+@#", u"WHY?", u"BÜRO"}) {
    SCOPED_TRACE(Common::ConvertToUtf8(name));
    Host::StandardComponents components;
    components.drivers.Add(Host::MakeNetworkDriver({{name, {{name, nullptr}}}}));
    const Host::LoadedModule module(GetModuleFile(), components.provider);
    auto& smb = module.GetProvider("SmbFileItemProvider");

    const Host::Answer workgroups = List(smb, Network);
    ASSERT_EQ(NamesOf(workgroups), Names{Common::ConvertToUtf8(name)});
    const Host::Answer hosts = List(smb, workgroups.items[0]->GetKey());
    ASSERT_EQ(NamesOf(hosts), NamesOf(workgroups));
    for (const char* options : {"{}", "{ParentResolvingWithoutCredentialsPropertyTitle: true}"}) {
      const Host::Answer host = Resolve(smb, hosts.items[0]->GetKey(), MakeUnit(options));
      ASSERT_EQ(host.items.size(), 1U);
      EXPECT_EQ(host.items[0]->GetKey(), hosts.items[0]->GetKey());
      EXPECT_THAT(host.items[0]->GetParentKeys(), ElementsAre(workgroups.items[0]->GetKey()));
    }
  }
}

TEST_F(Browsing, TheRequestsCredentialsReachTheDriverThroughTheResolverAndNoLog) {
  const LogRecorder log;
  files->Add(u"docs/");
  components.resolver.AddToken(u"token", {u"bob", u"stored secret"});
  EXPECT_EQ(NamesOf(List(Smb(), KeyOf(u""))), Names{"docs"});
  EXPECT_EQ(NamesOf(List(Smb(), KeyOf(u""), MakeLogonOptions(u"ann", u"secret"))), Names{"docs"});
  EXPECT_EQ(NamesOf(Resolve(Smb(), KeyOf(u"docs/"), MakeLogonOptions(u"token", u""))), Names{"docs"});
  // One logon for each of the three requests, in order: none given, ann's as given, and bob's,
  // which the resolver holds under the name "token".
  EXPECT_THAT(files->GetLogons(),
              ElementsAre(Credentials(), Credentials{u"ann", u"secret"}, Credentials{u"bob", u"stored secret"}));

  components.resolver.Refuse(u"eve");
  components.resolver.Refuse(u"");
  EXPECT_TRUE(List(Smb(), KeyOf(u""), MakeLogonOptions(u"eve", u"secret")).result.IsFailure());
  // Still 3: the refused request fails before it logs on to the driver.
  EXPECT_EQ(files->GetLogons().size(), 3U);
  // "secret" is also part of "stored secret", so one search covers both passwords.
  EXPECT_THAT(log.Text(), AllOf(testing::HasSubstr("'eve'"), Not(testing::HasSubstr("secret"))));
}

TEST_F(Browsing, AShareThatTheDataStoreKnowsCarriesItsLastInstance) {
  const std::string first = "11111111-0000-0000-0000-000000000000";
  const std::string last = "22222222-0000-0000-0000-000000000000";
  const std::string host = "33333333-0000-0000-0000-000000000000";
  files->Add(u"known/dir/");
  files->Add(u"other/");
  // The two entries differ in both IDs, so mixing the instance of one with the host of the other
  // would show too.
  AddShareInstance(u"known", first, first);
  AddShareInstance(u"known", last, host);
  components.postOffice.SetDelivery(Host::Delivery::OtherThread);

  const Host::Answer shares = List(Smb(), KeyOf(u""));
  ASSERT_EQ(NamesOf(shares), (Names{"known", "other"}));
  const auto known = shares.items[0]->GetAttributes();
  EXPECT_UNIT(Por::Util::GetProperty(*known, "InstanceID").GetValue(), "guid(" + last + ")<ForeignKey, Instance>");
  EXPECT_UNIT(Por::Util::GetProperty(*known, "InstanceType").GetValue(), "18");
  EXPECT_UNIT(Por::Util::GetProperty(*known, "HostID").GetValue(), "guid(" + host + ")");
  EXPECT_FALSE(Por::Util::HasProperty(*shares.items[1]->GetAttributes(), "InstanceID"));

  components.postOffice.FailReports(Failure(7));
  // When reports fail, the list of shares is one error item, but a folder inside a share still
  // lists.
  EXPECT_EQ(NamesOf(List(Smb(), KeyOf(u""))), Names{"error"});
  EXPECT_EQ(NamesOf(List(Smb(), KeyOf(u"known/"))), Names{"dir"});
}

}  // namespace
}  // namespace Testing
