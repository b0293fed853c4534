#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "host/drivers/file_source.h"

namespace Host {

// The local folder of each share, by the share's name.
using ShareFolders = std::map<Common::String, std::filesystem::path>;

// A host that serves local folders, alike to every user.
//
// No path reaches outside its share's folder. A symbolic link counts as what it points to; one that dangles, leaves the
// folder or leads back to a directory above it does not exist.
std::shared_ptr<FileSource> MakeFolderSource(ShareFolders shares);

}  // namespace Host
