#pragma once

#include <memory>

#include "por/model/fwd.h"

namespace Dml {

// Says which objects the data store is to report.
struct ReportQuery {
  std::shared_ptr<const Por::View::Unit> pattern;

  // Opaque, and handed to the host unchanged. The module leaves it empty.
  std::shared_ptr<const void> hostData = nullptr;
};

}  // namespace Dml
