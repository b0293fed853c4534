#pragma once

#include "common/text/string.h"
#include "items/item_key.h"

// The local id of an SMB item is the query string PATH=<path>&WORKGROUP=<name>. The path is the name of the driver's
// entry: an "smb:" URI, or SmbRootPath with one as its query. An id without these keys stands for both values, except
// where children take their workgroup from it.
namespace QelFileItemProvider {

inline constexpr Common::StringView SmbRootPath = u"vvfs:/smb";

// The key of the network, which is the virtual root.
Vorel::Zat::ItemKey MakeVirtualRootKey();

Common::String MakeSmbKeyId(Common::StringView path, Common::StringView workgroup);

// The id of a key for a `path` that lies in no workgroup. It is the path itself, as such keys have always been, unless
// the path would then read as other values or fail to read; then it is MakeSmbKeyId(path, "").
Common::String MakeSmbKeyIdOutsideWorkgroup(const Common::String& path);

// These throw Common::Errors::UriInvalidEscape or UriInvalidEncoding when any value of the id is badly escaped, as a
// malformed id names nothing.
Common::String GetSmbKeyValue(const Common::String& localId, Common::StringView key);
Common::String GetSmbKeyPath(const Common::String& localId);
Common::String GetSmbKeyWorkgroup(const Common::String& localId);

// The workgroup of the children of the item with this id: its WORKGROUP value, or for an id without one the workgroup
// that its path names, as the parents of items that lie in no workgroup have their path as their id. Throws as above.
Common::String GetSmbChildWorkgroup(const Common::String& parentId);

// W for the path of a workgroup, smb:/#W; empty for any other text.
Common::String SmbWorkgroupName(const Common::String& path);

}  // namespace QelFileItemProvider
