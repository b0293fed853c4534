#pragma once

#include "por/model/fwd.h"
#include "records/report_query.h"

namespace Host {

// Whether the data store reports `object` for `query`; without a pattern it reports everything.
//
// This is Por::MatchUnit, whose errors it throws, with one more rule: an operand of the pattern's own "Is" that carries
// traits is itself a pattern, which one of the object's "Is" values must match.
bool MatchObject(const Por::View::Unit& object, const Dml::ReportQuery& query);

}  // namespace Host
