/*
 * Looks up the traits of classes and properties by name in the catalogue and compares them as
 * text. The two Show overloads render one list of traits and one table of properties. The tests
 * walk all families to check that each class is found and that the tables have the expected
 * content and order, then try names that must not match.
 */
#include "records/meta/catalogue.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "records/meta/families.h"

namespace Records::Meta {
namespace {

// Gives "Is=T, PrimaryKey" for a string trait followed by a flag.
std::string Show(const Serialization::MetaInfo& traits) {
  std::string text;
  for (const Serialization::MetaInfoTrait& trait : *traits) {
    // A flag with a stray text is not taken for a flag and shows as name=value, so the text cannot
    // go unnoticed. The value must not be null.
    const bool isFlag = std::string_view(trait.kind) == "NilValue" && *trait.value == '\0';
    text.append(text.empty() ? "" : ", ").append(trait.name).append(isFlag ? "" : "=").append(trait.value);
  }
  return text;
}

std::string Show(const Serialization::PropertyMetaInfo& table) {
  std::string text;
  for (const auto& [name, traits] : table) {
    text.append(text.empty() ? "" : " ").append(name).append("<" + Show(traits) + ">");
  }
  return "{" + text + "}";
}

TEST(Catalogue, FindsEveryClassWithItsTraits) {
  std::set<std::string> names;
  for (const Family* const family : AllFamilies) {
    for (const ClassRow& row : family->classes) {
      const std::string name = row.typeName;
      // A set, so a name listed in more than one family counts once in the total below.
      names.insert(name);
      const Serialization::ClassMetaInfo info = FindClassMetaInfo(name);
      ASSERT_NE(info, nullptr) << name;
      EXPECT_EQ(Show(info), "Is=" + name + (name == "Vorel::Zat::ItemKey" ? ", PrimaryKey" : ""));
    }
  }
  EXPECT_EQ(names.size(), 282U);
}

TEST(Catalogue, ComparesNamesExactly) {
  EXPECT_NE(FindClassMetaInfo("MigrationManagement::VmTargetLocation"), nullptr);
  // Wrong case, a missing namespace and an empty name find nothing.
  for (const char* const name : {"MigrationManagement::VMTargetLocation", "VmTargetLocation", ""}) {
    EXPECT_EQ(FindClassMetaInfo(name), nullptr) << name;
  }
}

TEST(Catalogue, KeepsPropertiesSortedAndTheirTraitsInOrder) {
  // One pair of braces stands for each table, in table order. Traits keep their given order and
  // are not sorted: TemplateInstantiation comes first for ArchiveName but second for LocationUri.
  const std::map<std::string_view, std::string> expected = {
      {"Plan",
       "{ArchiveDisplayName<TemplateInstantiation> ArchiveName<TemplateInstantiation, CDPAffecting> "
       "Configuration<TaskAffecting> LocationScript<TemplateSource=Location Script> "
       R"(LocationUri<CDPAffecting, TemplateInstantiation, TemplateProhibitedExclusions=\/:> )"
       "ValidationOptions<TaskAffecting>}"
       "{MaintenanceWindow<TaskAffecting>}{Account<TaskAffecting>}{BackupOptions<TaskAffecting>}"
       "{Enabled<TaskAffecting> ID<PrimaryKey> Name<TemplateSource=Plan Name> Scheme<TaskAffecting>}"},
      {"Scheme", "{ID<PrimaryKey, ProtectionSchedule>}"},
      {"Policy", "{VirtualMachineName<TemplateInstantiation>}"},
      {"Security", "{Key<Obscured>}"},
      {"ConfigurationManagement", "{Password<Obscured> User<Obscured>}"},
      {"Migration", "{ArchivePassword<Obscured>}"},
      {"Disk", "{Password<Obscured>}{Password<Obscured>}"},
      {"Crypto", "{Password<Obscured>}"},
  };

  std::map<std::string_view, std::string> found;
  for (const Family* const family : AllFamilies) {
    for (const Serialization::PropertyMetaInfo& table : FindPropertyTables(family->name)) {
      // Runs once for each table, so a family without tables gets no entry and need not be listed
      // above.
      found[family->name] += Show(table);
    }
  }
  EXPECT_EQ(found, expected);
}

TEST(Catalogue, GivesAClassOnlyTheTableThatItIsKnownToOwn) {
  const Serialization::PropertyMetaInfo logon = FindPropertyMetaInfo("Connectivity::Logon");
  EXPECT_EQ(Show(Serialization::FindPropertyTraits(logon, "User")), "Obscured");
  // A longer name that begins with a known property does not match it.
  EXPECT_EQ(Serialization::FindPropertyTraits(logon, "UserName"), nullptr);

  // The Crypto family has a table, but this class is not known to own it, so the result is empty
  // and not a guess.
  EXPECT_TRUE(FindPropertyMetaInfo("Crypto::Recipient").empty());
  EXPECT_TRUE(FindPropertyMetaInfo("").empty());
}

}  // namespace
}  // namespace Records::Meta
