#include "tests/support/items.h"

#include <ostream>

#include "common/text/utf.h"
#include "por/access/properties.h"
#include "por/model/typed_value.h"
#include "tests/support/async_fixtures.h"
#include "tests/support/units.h"

void Vorel::Zat::PrintTo(const ItemKey& key, std::ostream* stream) {
  *stream << '{' << Common::ConvertToUtf8(key.localId) << ", " << key.itemType << ", " << key.primaryKey << '}';
}

namespace Testing {
namespace {

using namespace Vorel::Zat;

struct TypeDescriber final : ItemTypeConsumer {
  void Consume(const std::shared_ptr<const ItemType>& type) override {
    std::string& text = descriptions.emplace_back(type->GetName());
    for (const std::string& parent : type->GetParentTypes()) {
      text += (&parent == type->GetParentTypes().data() ? " < " : ", ") + parent;
    }
    if (type->GetSchema() != nullptr) {
      text += ": " + Show(*type->GetSchema());
    }
  }

  Names descriptions;
};

}  // namespace

Host::Answer Resolve(ItemProvider& provider, const ItemKey& key, const RequestOptions& options) {
  return Host::RunRequest(
      [&](auto& consumer, auto& handler) { return provider.Resolve(key, options, consumer, handler); });
}

Host::Answer List(ItemProvider& provider, const ItemKey& parent, const RequestOptions& options) {
  return Host::RunRequest(
      [&](auto& consumer, auto& handler) { return provider.GetChildren(parent, options, consumer, handler); });
}

Host::Answer ListFirstPage(ItemProvider& provider, const ItemKey& parent,
                           std::unique_ptr<ItemUpdateSubscription>& subscription, const RequestOptions& options) {
  return Host::RunRequest([&](auto& consumer, auto& handler) {
    return provider.GetChildren(parent, options, consumer, subscription, handler);
  });
}

Host::Answer ListNextPage(ItemUpdateSubscription& subscription) {
  return Host::RunRequest([&](auto& consumer, auto& handler) { return subscription.RequestNext(consumer, handler); });
}

Names DescribeItemTypes(ItemProvider& provider) {
  TypeDescriber describer;
  RecordingHandler handler;
  provider.EnumerateItemTypes(describer, handler);
  EXPECT_EQ(handler.Await(), Common::Success);
  return describer.descriptions;
}

Names NamesOf(const Host::Answer& answer) {
  EXPECT_EQ(answer.result, Common::Success);
  Names names;
  for (const auto& item : answer.items) {
    names.push_back(ErrorOf(*item).IsFailure() ? "error" : Common::ConvertToUtf8(item->GetDisplayName()));
  }
  return names;
}

Common::Error ErrorOf(const Item& item) {
  if (item.GetKey().itemType != "kpo::error") {
    return Common::Success;
  }
  const auto attributes = item.GetAttributes();
  return Por::Util::GetUnitValue<Common::Error>(Por::Util::GetProperty(*attributes, "ErrorItemInfo").GetValue());
}

void ExpectIdle(ItemUpdateSubscription& subscription) {
  FunctionConsumer consumer([](const Item&) {
    ADD_FAILURE() << "An idle subscription delivered an item.";
    return false;
  });
  RecordingHandler handler;
  const auto job = subscription.RequestNext(consumer, handler);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(handler.Count(), 0U);
  job->Cancel();
  EXPECT_EQ(CodesOf(handler.Await()), Codes{0xF90002});
}

}  // namespace Testing
