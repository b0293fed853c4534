#pragma once

#include <memory>

#include "common/non_copyable.h"
#include "por/model/fwd.h"

namespace Por {
class Unit;
}  // namespace Por

// How the data store hands over what it finds. The host calls a reader on any thread, one call at a time, and a unit is
// only promised to live during the call.
//
// The forms that take handles pass the units on to those that take units, and throw Por::Errors::Missing for a handle
// that names none. A derived class keeps them visible with a using-declaration.
namespace Dml {

class ReportReader : private Common::NonCopyable {
 public:
  virtual void Read(const Por::View::Unit& object) = 0;
  virtual void Read(const Por::Unit& object);
};

class SubscriptionReader : private Common::NonCopyable {
 public:
  // An object has come to match the subscription's pattern.
  virtual void Added(const Por::View::Unit& object) = 0;
  // `news` is a diff to merge into the object's last state.
  virtual void Changed(const Por::View::Unit& key, const Por::View::Unit& news) = 0;
  // An object was deleted or no longer matches.
  virtual void Removed(const Por::View::Unit& key) = 0;

  virtual void Added(const Por::Unit& object);
  virtual void Changed(const Por::Unit& key, const Por::Unit& news);
  virtual void Removed(const Por::Unit& key);
};

// Lets the host share a reader that is only borrowed. The target must outlive the request.
class ReportReaderDelegate final : public ReportReader {
 public:
  explicit ReportReaderDelegate(ReportReader& target) : target_(target) {}

  using ReportReader::Read;
  void Read(const Por::View::Unit& object) override { target_.Read(object); }

 private:
  ReportReader& target_;
};

// Ignores all news.
class NullSubscriptionReader : public virtual SubscriptionReader {
 public:
  // The one instance that everybody may share.
  static const std::shared_ptr<SubscriptionReader>& GetShared() noexcept;

  using SubscriptionReader::Added;
  using SubscriptionReader::Changed;
  using SubscriptionReader::Removed;

  void Added(const Por::View::Unit& /*object*/) override {}
  void Changed(const Por::View::Unit& /*key*/, const Por::View::Unit& /*news*/) override {}
  void Removed(const Por::View::Unit& /*key*/) override {}
};

}  // namespace Dml
