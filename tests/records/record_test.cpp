/*
 * Pins down what records have in common: they share their unit when copied, know the default unit
 * of their own class and mark a property as set by removing its Nil trait. Most tests build a
 * record over a given unit, call accessors and then look at the unit again, since even a getter
 * may change its traits. Errors are thrown or go to the handler, and a missing unit or factory
 * throws in any case.
 */
#include "records/record.h"

#include "por/model/errors.h"
#include "records/activity/history.h"
#include "records/instance.h"
#include "tests/records/fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/mock_error_handler.h"

namespace Records {
namespace {

using namespace Testing;
using InstanceManagement::Plain::Instance;
using Por::NameKey;
using Por::ValueTypeIndex;
using Tol::History::Plain::Activity;
using Tol::History::Plain::CumulativeActivity;

constexpr Common::Guid SomeGuid = Common::MakeGuid("33221100-5544-7766-8899-AABBCCDDEEFF");

TEST(Record, CopiesShareTheirUnitAndFreshRecordsDoNot) {
  const Activity first(&Factory());
  const Activity second(&Factory());
  Activity copy;
  copy = first;

  // This read goes through the copy, and its mark shows in first because both use one unit.
  EXPECT_EQ(copy.GetID(), Common::Guid());
  EXPECT_TRUE(first.IsIDSet());
  EXPECT_FALSE(second.IsIDSet());
  // The read changed first's unit but not the default it was made from.
  EXPECT_EQ(Show(second.Branch()), Show(*first.DefaultValue()));
}

TEST(Record, HasTheDefaultUnitOfItsOwnClassHoweverItWasMade) {
  const CumulativeActivity derived(&Factory());
  // Reads a derived record's data as its base class, without copying the unit.
  const Activity overDerived(derived.GetData());
  ASSERT_NE(Activity::GetDefaultUnit(), CumulativeActivity::GetDefaultUnit());

  EXPECT_EQ(&overDerived.Branch(), &derived.Branch());
  EXPECT_EQ(overDerived.DefaultValue(), Activity::GetDefaultUnit());
  // The qualified call bypasses any override, so the default held by the base object has to be
  // right as well.
  EXPECT_EQ(overDerived.BaseObject::DefaultValue(), Activity::GetDefaultUnit());
  EXPECT_EQ(derived.DefaultValue(), CumulativeActivity::GetDefaultUnit());
  EXPECT_EQ(derived.BaseObject::DefaultValue(), CumulativeActivity::GetDefaultUnit());
  // Holds even for a record that has no unit.
  EXPECT_EQ(CumulativeActivity().BaseObject::DefaultValue(), CumulativeActivity::GetDefaultUnit());
}

TEST(Record, WithoutAUnitEveryAccessorThrows) {
  const Activity activity;
  EXPECT_ERROR(Por::Errors::Missing, activity.IsIDSet());
  EXPECT_ERROR(Por::Errors::Missing, activity.GetID());
  EXPECT_ERROR(Por::Errors::Missing, activity.GetEscalatedIssue());
}

TEST(Record, WithoutAFactoryAGetterThrowsAndTellsTheHandlerNothing) {
  const testing::StrictMock<MockErrorHandler> handler;
  const Instance instance(Por::BaseObjectData(MakeUnit("{Type: 18}"), nullptr, &handler));
  // Type is present and readable, yet the getter needs a factory. The strict handler would fail
  // the test if it were told.
  EXPECT_ERROR(Por::Errors::Missing, instance.GetType());
  EXPECT_ERROR(Por::Errors::Missing, instance.GetID());
}

TEST(Record, ReadsWhatTheHostSentAndLeavesItAlone) {
  constexpr std::string_view Sent =
      "{Type: 18, ID: guid(33221100-5544-7766-8899-AABBCCDDEEFF)<PrimaryKey>,"
      " HostID: guid(00000001-0000-0000-0000-000000000000)}";
  const auto instance = RecordOf<Instance>(Sent);

  EXPECT_EQ(instance.GetType(), 18U);
  EXPECT_EQ(instance.GetID(), SomeGuid);
  EXPECT_EQ(instance.GetHostID(), Common::MakeGuid("00000001-0000-0000-0000-000000000000"));
  // Another class can read the same data as long as the property names agree.
  EXPECT_EQ(Activity(instance.GetData()).GetID(), SomeGuid);
  // None of these properties carried Nil, so reading changed nothing.
  EXPECT_UNIT(instance.Branch(), Sent);
  EXPECT_EQ(Instance::FullPathKey(), NameKey("FullPath"));
}

TEST(Record, AReadMarksThePropertyAsSetEvenWhenItFails) {
  const auto activity = RecordOf<Activity>("{ID: 'text'<Nil, PrimaryKey>}");
  EXPECT_FALSE(activity.IsIDSet());
  // A property that is absent counts as not set, without an error.
  EXPECT_FALSE(activity.IsEscalatedIssueSet());

  EXPECT_ERROR(Por::Errors::TypeMismatch, activity.GetID());
  EXPECT_ERROR(Por::Errors::PropertyNotFound, activity.GetEscalatedIssue());
  // The failed read has removed Nil all the same; the wrong value and the other trait stay.
  EXPECT_TRUE(activity.IsIDSet());
  EXPECT_UNIT(activity.Branch(), "{ID: 'text'<PrimaryKey>}");
}

TEST(Record, AHandlerThatReturnsGivesEmptyResults) {
  const testing::StrictMock<MockErrorHandler> handler;
  const auto instance = RecordOf<Instance>("{Type: nil, ID: 'text'}", &handler);
  // The arguments are the property, the expected type and the type found.
  EXPECT_CALL(handler, PropertyTypeMismatch(NameKey("Type"), ValueTypeIndex::DWord, ValueTypeIndex::Nil));
  EXPECT_CALL(handler, PropertyTypeMismatch(NameKey("ID"), ValueTypeIndex::Guid, ValueTypeIndex::String));
  EXPECT_CALL(handler, PropertyNotFound(NameKey("HostID")));
  EXPECT_CALL(handler, PropertyNotFound(NameKey("EscalatedIssue")));

  EXPECT_EQ(instance.GetType(), 0U);
  EXPECT_EQ(instance.GetID(), Common::Guid());
  EXPECT_EQ(instance.GetHostID(), Common::Guid());
  // The handler travels with the data, so the new record reports to it too.
  EXPECT_EQ(Activity(instance.GetData()).GetEscalatedIssue(), nullptr);
}

TEST(Record, AUnitIsHandedOutAsACopy) {
  FailingFactory factory;
  const Activity activity(Por::BaseObjectData(MakeUnit("{EscalatedIssue: [{Time: 5}]<Nil, Kept>}"), &factory));
  EXPECT_FALSE(activity.IsEscalatedIssueSet());

  const auto issue = activity.GetEscalatedIssue();
  // The copy has the content and the other traits but not Nil, which the read removed.
  EXPECT_UNIT(*issue, "[{Time: 5}]<Kept>");
  // Each call makes a new copy, so changing one does not touch the record or another copy.
  EXPECT_NE(issue, activity.GetEscalatedIssue());
  EXPECT_TRUE(activity.IsEscalatedIssueSet());

  // Copying the list needs a new array, so the getter now fails. The factory's error arrives as
  // the cause behind Missing.
  factory.failingStep = FailingFactory::Step::Array;
  EXPECT_EQ(CodesOf(ErrorThrownBy([&] { return activity.GetEscalatedIssue(); })),
            Codes({Por::Errors::Missing, FailingFactory::Failure}));
  // A fresh Activity needs arrays for its list properties, so making one fails as well, here with
  // the factory's own error.
  EXPECT_ERROR(FailingFactory::Failure, Activity(&factory));
}

}  // namespace
}  // namespace Records
