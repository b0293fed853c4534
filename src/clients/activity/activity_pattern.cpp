#include "clients/activity/activity_pattern.h"

#include "por/handle/constraints.h"
#include "por/handle/unit.h"
#include "records/activity/constants.h"

namespace Runtime {

Dml::ReportQuery MakeActivityIdPattern(const Common::Guid& activityId) {
  const Por::Detail::IsConstraint isActivity{Common::String(Tol::ActivityConstants::ActivityTypeName)};
  Por::Unit pattern;
  pattern.ApplyConstraint(&isActivity);
  pattern["ID"].Set(pattern.GetFactory().CreateGuid(activityId));
  return {pattern.GetShared()};
}

Dml::ReportQuery AddSourceMachineConstraint(const Dml::ReportQuery& query, const Common::Guid& sourceMachine) {
  const Por::Unit pattern(Por::ConstUnit(query.pattern).Copy());
  pattern["__source_machine"].Set(pattern.GetFactory().CreateGuid(sourceMachine));
  return {pattern.GetShared(), query.hostData};
}

}  // namespace Runtime
