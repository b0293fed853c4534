#pragma once

#include <iterator>

#include "common/non_copyable.h"
#include "por/serialize/serializer.h"
#include "por/serialize/structure_names.h"

namespace Serialization {

// A cursor over the elements of a container that is being written.
class ContainerIterator : public Common::NonCopyable {
 public:
  // The other two may be called only while this is true.
  virtual bool HasNext() const = 0;
  virtual void Next() = 0;
  virtual void WriteCurrent(Serializer& serializer) const = 0;
};

// Offered, through Common::CastTo, by a serializer that has a form of its own for whole containers.
class ContainerAwareSerializer : public Common::NonCopyable {
 public:
  // `elements` is valid during the call only.
  virtual void WriteContainer(const EntryInfo& info, ContainerIterator& elements) = 0;
};

// Borrows a range and writes each of its elements as an entry named "item".
template <typename Iterator>
class ValueIterator final : public ContainerIterator {
 public:
  using ElementWriter = void (*)(Serializer&, const EntryInfo&, const std::iter_value_t<Iterator>&);

  ValueIterator(Iterator begin, Iterator end, ElementWriter write) : current_(begin), end_(end), write_(write) {}

  bool HasNext() const override { return current_ != end_; }
  void Next() override { ++current_; }
  void WriteCurrent(Serializer& serializer) const override { write_(serializer, item_, *current_); }

 private:
  Iterator current_;
  const Iterator end_;
  const ElementWriter write_;
  const EntryInfo item_ = Names::Item;
};

// Writes the remaining elements as a vector, or hands them to a ContainerAwareSerializer.
void SerializeVector(Serializer& serializer, const EntryInfo& info, ContainerIterator& elements);

}  // namespace Serialization
