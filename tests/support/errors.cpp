#include "tests/support/errors.h"

#include <ostream>

#include "common/error/describe_error.h"
#include "common/text/utf.h"

void Common::PrintTo(const Error& error, std::ostream* stream) {
  *stream << ConvertToUtf8(DescribeError(error));
}

namespace Testing {

Codes CodesOf(const Common::Error& error) {
  Codes codes;
  for (Common::Error link = error; link.IsFailure(); link = link.GetCause()) {
    codes.push_back(link.GetCode());
  }
  return codes;
}

}  // namespace Testing
