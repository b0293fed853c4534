#pragma once

#include "common/system/guid.h"
#include "records/report_query.h"

// The queries that select an activity in the data store. They are built with the host's default unit factory.
namespace Runtime {

Dml::ReportQuery MakeActivityIdPattern(const Common::Guid& activityId);

// A copy of `query`, which must have a pattern, that selects only the objects of one machine.
Dml::ReportQuery AddSourceMachineConstraint(const Dml::ReportQuery& query, const Common::Guid& sourceMachine);

}  // namespace Runtime
