#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Testing {

// Collects the assertions that fail, on any thread, while it lives, and keeps them off standard error:
//
//   const Testing::AssertionRecorder assertions;
//   Common::Tls::Free(Common::Tls::OUT_OF_INDEXES);
//   EXPECT_THAT(assertions.Conditions(), ElementsAre("key != Common::Tls::OUT_OF_INDEXES"));
//
// It sees the code that is linked into the test program, not that of a loaded library. Only one may exist at a time.
class AssertionRecorder {
 public:
  AssertionRecorder();
  ~AssertionRecorder();

  AssertionRecorder(const AssertionRecorder&) = delete;
  AssertionRecorder& operator=(const AssertionRecorder&) = delete;

  // The condition of each failed assertion, oldest first.
  [[nodiscard]] std::vector<std::string> Conditions() const;

  [[nodiscard]] std::size_t Count() const { return Conditions().size(); }
};

}  // namespace Testing
