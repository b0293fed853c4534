#pragma once

#include <memory>
#include <vector>

#include "host/drivers/file_source.h"

namespace Host {

// Hands `entries` out by name, so that a listing which the module cuts short is always cut at the same place.
std::unique_ptr<FileListing> MakeSortedListing(std::vector<FileInfo> entries);

}  // namespace Host
