#pragma once

#include <variant>

#include "async/error.h"
#include "async/step_control.h"
#include "common/diagnostics/safe_assert.h"

namespace Async::Detail {

// A step handler that calls a method of a borrowed object.
template <typename Object>
class ObjectMethodHandler final : public StepHandler {
 public:
  using PlainMethod = void (Object::*)();
  using FallibleMethod = Common::Error (Object::*)();
  using ResultMethod = Common::Error (Object::*)(const Common::Error& previous);  // Called after a failure too.
  using Method = std::variant<std::monostate, PlainMethod, FallibleMethod, ResultMethod>;

  void SetObject(Object* object) { object_ = object; }

  // Replaces the method. The running method may do so, to handle the next step.
  void Bind(Method method) { method_ = method; }
  bool IsBound() const { return !std::holds_alternative<std::monostate>(method_); }

  Common::Error HandleResult(const Common::Error& result) override {
    if (object_ == nullptr) {
      QUARRIN_ASSERT(result != Common::Success && "Logic broken");
      QUARRIN_ASSERT(!"Don't think about rollback in the middle of action. Initialize it from the begining.");
      return result;
    }
    if (const auto* method = std::get_if<PlainMethod>(&method_)) {
      (object_->**method)();
      return Common::Success;
    }
    if (const auto* method = std::get_if<FallibleMethod>(&method_)) {
      return (object_->**method)();
    }
    if (const auto* method = std::get_if<ResultMethod>(&method_)) {
      return (object_->**method)(result);
    }
    return GetPendingJobEmptyError();
  }

  bool TakesResult() const override { return std::holds_alternative<ResultMethod>(method_); }

 private:
  Object* object_ = nullptr;
  Method method_;
};

}  // namespace Async::Detail
