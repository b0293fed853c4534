#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "clients/data_store/readers.h"
#include "records/report_query.h"

namespace Testing {

// A query whose pattern is written in the notation of units.h.
Dml::ReportQuery MakeQuery(std::string_view pattern);

// Notes each call in that notation: "1" for Read, and "added 1", "changed 1 by 2" and "removed 1". It takes no lock.
class RecordingReader final : public Dml::ReportReader, public Dml::SubscriptionReader {
 public:
  using ReportReader::Read;
  using SubscriptionReader::Added;
  using SubscriptionReader::Changed;
  using SubscriptionReader::Removed;

  void Read(const Por::View::Unit& object) override;
  void Added(const Por::View::Unit& object) override;
  void Changed(const Por::View::Unit& key, const Por::View::Unit& news) override;
  void Removed(const Por::View::Unit& key) override;

  std::vector<std::string> calls;
  std::function<void()> afterCall;  // Optional. It may throw.

 private:
  void Note(std::string call);
};

}  // namespace Testing
