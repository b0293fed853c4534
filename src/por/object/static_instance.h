#pragma once

#include <atomic>

#include "common/non_copyable.h"
#include "por/model/fwd.h"

namespace Por::Util {

// A unit that is built on first use and then shared by all threads, such as the default unit of a record class.
class StaticInstance final : public Common::NonCopyable {
 public:
  using Builder = UnitPtr (*)();

  explicit StaticInstance(Builder builder) noexcept : builder_(builder) {}
  ~StaticInstance() override;

  // Takes no lock: threads that come first together each run the builder, and all get the same unit. When the builder
  // throws or gives null, so does this, and the next call tries again.
  const View::Unit* Get();

 private:
  Builder builder_;
  std::atomic<const View::Unit*> published_ = nullptr;  // Owned.
};

}  // namespace Por::Util
