#pragma once

#include <cstdint>

// The values of an activity's "State" that mean something to the module. The host has more.
namespace Runtime {

inline constexpr std::uint32_t ACTIVITY_RUNNING = 1;
inline constexpr std::uint32_t ACTIVITY_HAS_ISSUE = 2;
inline constexpr std::uint32_t ACTIVITY_COMPLETED = 5;

}  // namespace Runtime
