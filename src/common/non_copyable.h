#pragma once

namespace Common {

// The base of every interface class.
class NonCopyable {
 public:
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;
  virtual ~NonCopyable() = default;

 protected:
  NonCopyable() = default;
};

}  // namespace Common
