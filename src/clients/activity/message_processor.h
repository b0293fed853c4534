#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "common/error/error.h"
#include "common/non_copyable.h"
#include "common/system/guid.h"
#include "common/text/string.h"
#include "por/model/fwd.h"

namespace Tol {

// Runtime::ComponentId::MessageProcessor: how the host is asked to do something. The work is then followed as an
// activity in the data store.
class MessageProcessor : public Common::NonCopyable {
 public:
  struct Request {
    Common::String id;
    Common::Guid command;
    std::shared_ptr<const Por::View::Unit> body;
    bool createActivity = false;

    // These are the host's own; the module leaves them empty.
    std::array<std::uint8_t, 32> reserved{};
    std::shared_ptr<const void> hostData;
    Common::Guid hostId;
    std::string hostText;
  };

  struct ActivityRequest {
    Common::Guid activityId;
    std::uint32_t kind = 0;
    std::shared_ptr<const void> hostData;
    Common::Guid sourceMachine;  // Empty for this machine.
  };

  // On success, `activityId` names the activity that carries the command out.
  virtual Common::Error Send(const Request& request, Common::Guid& activityId) = 0;

  virtual Common::Error RequestActivity(const ActivityRequest& request) = 0;
};

}  // namespace Tol
