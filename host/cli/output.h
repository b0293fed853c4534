#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "common/error/error.h"
#include "items/item.h"

namespace Host {

// Writes the program's results, one a line.
class Output : public Common::NonCopyable {
 public:
  virtual void WriteAddon(const std::string& name) = 0;

  // `branch` is the drawing that puts the item into a tree.
  virtual void WriteItem(const Vorel::Zat::Item& item, std::string_view branch) = 0;

  // Whether the item may go into a plan: it may when `refusal` is a success. A refusal is also reported on standard
  // error by the caller.
  virtual void WriteVerdict(const Vorel::Zat::Item& item, const Common::Error& refusal) = 0;
};

// Both borrow the stream.
std::unique_ptr<Output> MakePlainOutput(std::ostream& stream);
std::unique_ptr<Output> MakeJsonOutput(std::ostream& stream);

}  // namespace Host
