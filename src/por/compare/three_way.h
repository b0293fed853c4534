#pragma once

namespace Por::Util::Detail {

// -1, 0 or 1. Values that are neither less nor equal, such as NaNs, give 1 in both orders.
template <typename T>
int ThreeWay(const T& left, const T& right) {
  if (left < right) {
    return -1;
  }
  return left == right ? 0 : 1;
}

}  // namespace Por::Util::Detail
