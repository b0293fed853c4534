#pragma once

#include <cstdint>

#include "common/text/string.h"

namespace LocationManagement {

enum class LocationKind : std::uint32_t {
  Unknown = 0,
  Local = 1,
  SmbShare = 2,
  FtpServer = 3,
  SftpServer = 4,
  OpticalDisc = 5,
  Tape = 6,
  Nyb = 7,
  Zuq = 8,
  RemovableMedium = 9,
  OnlineStorage = 10,
  NfsShare = 11,
};

// Sorts a location by its scheme and, within the agent's own schemes "kemo", "vvfs" and "qrx", by its exact path. One
// of those that is not recognised is logged and Unknown; a foreign scheme is Local. Throws what Common::ParseUri
// throws.
LocationKind AnalyzeScheme(const Common::String& location);

}  // namespace LocationManagement
