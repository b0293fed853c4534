#include "clients/credentials/location_kind.h"

#include <algorithm>
#include <span>

#include "common/diagnostics/log.h"
#include "common/diagnostics/trace.h"
#include "common/error/error.h"
#include "common/text/utf.h"
#include "common/uri/remove_password.h"
#include "common/uri/uri.h"

namespace LocationManagement {
namespace {

using Common::StringView;
using enum LocationKind;

struct Entry {
  StringView name;
  LocationKind kind;
};

constexpr StringView TapePrefixes[] = {u"kemo:/tape", u"kemo:///tape", u"vvfs:/tape"};

// The key is the scheme, or the path of a "kemo" location.
constexpr Entry KindsByKey[] = {
    {u"nyb", Nyb},
    {u"ftp", FtpServer},
    {u"vftp", FtpServer},
    {u"sftp", SftpServer},
    {u"/tape", Tape},
    {u"/cd", OpticalDisc},
    {u"fd0", RemovableMedium},
    {u"fd1", RemovableMedium},
    {u"smb", SmbShare},
    {u"nfs", NfsShare},
    {u"/zuq", Zuq},
};

constexpr Entry KindsByVvfsPath[] = {
    {u"/removable", RemovableMedium}, {u"/online", OnlineStorage}, {u"/ftp", FtpServer}, {u"/vftp", FtpServer},
    {u"/sftp", SftpServer},           {u"/smb", SmbShare},
};

LocationKind FindKind(std::span<const Entry> table, StringView name) {
  const auto entry = std::find_if(table.begin(), table.end(), [name](const Entry& e) { return e.name == name; });
  return entry != table.end() ? entry->kind : Unknown;
}

// The query of "vvfs:/local" may name the place that is meant.
LocationKind AnalyzeLocalQuery(StringView query) {
  try {
    return !query.empty() && Common::ParseUri(query).path == u"/zuq" ? Zuq : Local;
  } catch (const Common::Error&) {
    return Local;
  }
}

LocationKind AnalyzeParts(const Common::UriParts& uri) {
  if (uri.scheme == u"vvfs") {
    return uri.path == u"/local" ? AnalyzeLocalQuery(uri.query) : FindKind(KindsByVvfsPath, uri.path);
  }
  const StringView key = uri.scheme == u"kemo" ? uri.path : uri.scheme;
  if (key == u"file") {
    return uri.host.empty() ? Local : SmbShare;
  }
  const LocationKind kind = FindKind(KindsByKey, key);
  return kind != Unknown || uri.scheme == u"kemo" || uri.scheme == u"qrx" ? kind : Local;
}

}  // namespace

LocationKind AnalyzeScheme(const Common::String& location) {
  // What follows the prefix of a tape need not parse.
  if (std::any_of(std::begin(TapePrefixes), std::end(TapePrefixes),
                  [&](StringView prefix) { return location.starts_with(prefix); })) {
    return Tape;
  }
  const LocationKind kind = AnalyzeParts(Common::ParseUri(location));
  if (kind == Unknown) {
    QUARRIN_LOG(Common::TraceLevels::Debug, nullptr, "Failed to deduce kind for uri '%s'",
                Common::ConvertToUtf8(Common::RemovePassword(location)).c_str());
  }
  return kind;
}

}  // namespace LocationManagement
