#pragma once

#include "por/serialize/serializer.h"

namespace Serialization {

// Remembers a serializer's context and, once armed, puts it back at the end of the scope.
class [[nodiscard]] WriterStateRestorer {
 public:
  explicit WriterStateRestorer(Serializer& serializer) : serializer_(serializer), context_(serializer.GetContext()) {}
  WriterStateRestorer(const WriterStateRestorer&) = delete;
  WriterStateRestorer& operator=(const WriterStateRestorer&) = delete;

  ~WriterStateRestorer() {
    if (armed_) {
      serializer_.SetContext(context_);
    }
  }

  void Arm() { armed_ = true; }

 private:
  Serializer& serializer_;
  void* const context_;
  bool armed_ = false;
};

}  // namespace Serialization
