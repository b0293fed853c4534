#pragma once

#include <optional>

namespace Core {

template <typename T>
using Optional = std::optional<T>;

}  // namespace Core
