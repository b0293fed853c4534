#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Testing {

// Sets an environment variable, or removes it if the value is null, until the end of the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* const previous = std::getenv(name)) {
      previous_ = previous;
    }
    Assign(value);
  }

  ~ScopedEnvironment() { Assign(previous_ ? previous_->c_str() : nullptr); }

  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Assign(const char* value) const {
    if (value != nullptr) {
      setenv(name_.c_str(), value, /*replace=*/1);
    } else {
      unsetenv(name_.c_str());
    }
  }

  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace Testing
