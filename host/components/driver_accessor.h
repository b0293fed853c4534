#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "file_provider/vfs.h"

namespace Host {

class DriverAccessor final : public FileManagement::Addon::VfsAccessor {
 public:
  // A provider gets the drivers that have been added when it is made.
  void Add(std::shared_ptr<FileManagement::Addon::VfsDriver> driver) { drivers_.push_back(std::move(driver)); }

  void RegisterDrivers(FileManagement::Addon::VfsRegistry& registry) override {
    for (const auto& driver : drivers_) {
      registry.RegisterVfs(driver);
    }
  }

 private:
  std::vector<std::shared_ptr<FileManagement::Addon::VfsDriver>> drivers_;
};

}  // namespace Host
