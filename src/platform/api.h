#pragma once

// Marks a function that is called across a shared-library boundary. Everything else has hidden visibility.
#define QUARRIN_API __attribute__((visibility("default")))
