/*
 * Checks how option sets and filters store lists in their units, and how a filter becomes a search
 * pattern. Values go in through setters, then come back through getters or are compared as units
 * in text notation.
 */
#include "records/agent/configuration.h"

#include "por/model/errors.h"
#include "records/configuration/filter.h"
#include "records/configuration/option_set.h"
#include "tests/records/fixtures.h"
#include "tests/support/errors.h"
#include "tests/support/mock_error_handler.h"

namespace Configuration {
namespace {

using namespace Testing;

TEST(OptionSet, HoldsCopiesOfWholeOptionsAndMarksAnAbsentOne) {
  auto agent = RecordOf<Msp::Agent::Dto::Configuration>("{Timestamp: 'then'}<Is: 'Agent'>");
  OptionSet set(&Factory());
  // A full record of a derived class, one without a unit and a fresh one. The first is stored with
  // all its content although the list holds plain options; the second becomes nil<IsEmpty>.
  set.SetValues({agent, Option(), Option(&Factory())});
  // Does not reach the set, which still shows 'then'.
  agent.SetTimestamp(u"now");

  EXPECT_UNIT(set.Branch(),
              "{Values: [{Timestamp: 'then'}<Is: 'Agent'>, nil<IsEmpty>, {}<Is: 'Configuration::Option'>]"
              "<IsContainer: 'vector'>}<Is: 'Configuration::OptionSet'>");
}

TEST(Filter, GivesBackTheClassesSetLast) {
  Filter filter(&Factory());
  // Order and duplicates survive, and each list replaces the one before, the empty one included.
  for (const Filter::TypeNames& names : {Filter::TypeNames{u"b", u"a", u"b"}, {u"c"}, {}}) {
    filter.SetIncludeClasses(names);
    EXPECT_EQ(filter.GetIncludeClasses(), names);
  }
  // Setting an empty list still clears Nil; IncludeDomains was not set and keeps it.
  EXPECT_UNIT(filter.Branch(),
              "{IncludeClasses: []<IsContainer: 'vector'>, IncludeDomains: []<Nil>}<Is: 'Configuration::Filter'>");
}

TEST(Filter, DropsAListThatCannotBeReadToItsEnd) {
  const testing::StrictMock<MockErrorHandler> handler;
  EXPECT_CALL(handler, PropertyProcessingError(Por::NameKey("IncludeClasses"), testing::_));
  // 'a' is readable but 5 is not, so the whole list is dropped.
  EXPECT_EQ(RecordOf<Filter>("{IncludeClasses: ['a', 5]}", &handler).GetIncludeClasses(), Filter::TypeNames());
}

TEST(FilterToPattern, ListsTheClassesInOrderAndOnce) {
  Filter filter(&Factory());
  EXPECT_UNIT(*FilterToPattern(filter), "{}<Is: ''<ValueIn: []>>");

  filter.SetIncludeClasses({u"ab", u"a", u"ab", u"B"});
  // The duplicate goes and the order is by character code, which puts 'B' before 'a'.
  EXPECT_UNIT(*FilterToPattern(filter), "{}<Is: ''<ValueIn: ['B', 'a', 'ab']>>");

  EXPECT_ERROR(Por::Errors::PropertyNotFound, FilterToPattern(RecordOf<Filter>("{}")));
}

}  // namespace
}  // namespace Configuration
