#pragma once

#include <utility>

#include "por/model/construction.h"

namespace Por {

class NilValueHolder final : public Construction::NilValue {};

template <typename T>
class ScalarValueHolder final : public Construction::ScalarValue<T> {
 public:
  explicit ScalarValueHolder(T value) : value_(value) {}

  T GetValue() const override { return value_; }
  void SetValue(T value) override { value_ = value; }

 private:
  T value_;
};

template <typename T>
class ComplexValueHolder final : public Construction::ComplexValue<T> {
 public:
  explicit ComplexValueHolder(T value) : value_(std::move(value)) {}

  const T& GetValue() const override { return value_; }
  void SetValue(const T& value) override { value_ = value; }

 private:
  T value_;
};

}  // namespace Por
