#include "clients/data_store/readers.h"

#include "por/handle/unit.h"

namespace Dml {
namespace {

// The share keeps the unit alive even if the reader gives the handle another root.
std::shared_ptr<const Por::View::Unit> ShareUnit(const Por::ConstUnit& handle) {
  return {handle.GetShared(), &handle.Get()};
}

}  // namespace

void ReportReader::Read(const Por::Unit& object) {
  Read(*ShareUnit(object));
}

void SubscriptionReader::Added(const Por::Unit& object) {
  Added(*ShareUnit(object));
}

void SubscriptionReader::Changed(const Por::Unit& key, const Por::Unit& news) {
  Changed(*ShareUnit(key), *ShareUnit(news));
}

void SubscriptionReader::Removed(const Por::Unit& key) {
  Removed(*ShareUnit(key));
}

const std::shared_ptr<SubscriptionReader>& NullSubscriptionReader::GetShared() noexcept {
  static NullSubscriptionReader reader;
  // It owns nothing, and so needs no allocation.
  static const std::shared_ptr<SubscriptionReader> shared(std::shared_ptr<void>(), &reader);
  return shared;
}

}  // namespace Dml
