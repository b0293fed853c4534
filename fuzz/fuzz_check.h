#pragma once

#include <cstdio>
#include <cstdlib>

// Ends the run when a property that must hold for every input fails, so that the fuzzer keeps the input. Unlike
// QUARRIN_ASSERT it never lets the program go on.
#define QUARRIN_FUZZ_CHECK(...) \
  ((__VA_ARGS__)                \
       ? static_cast<void>(0)   \
       : (std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #__VA_ARGS__), std::abort()))
