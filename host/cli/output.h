#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "items/item.h"

namespace Host {

// Writes the program's results, one a line.
class Output : public Common::NonCopyable {
 public:
  virtual void WriteAddon(const std::string& name) = 0;

  // `branch` is the drawing that puts the item into a tree.
  virtual void WriteItem(const Vorel::Zat::Item& item, std::string_view branch) = 0;

  // The item may go into a plan.
  virtual void WriteConsent(const Vorel::Zat::Item& item) = 0;
};

// Both borrow the stream.
std::unique_ptr<Output> MakePlainOutput(std::ostream& stream);
std::unique_ptr<Output> MakeJsonOutput(std::ostream& stream);

}  // namespace Host
