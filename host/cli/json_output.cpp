/*
 * Writes add-ons, items and verdicts as JSON, one object a line. The ToJson overloads convert the
 * module's values and call one another for nested ones; JsonOutput puts the results together in
 * Describe and prints them through Write. The ordered JSON type keeps keys in the order they were
 * added, so "type" and "id" come first in an item.
 */
#include <ostream>

#include <nlohmann/json.hpp>

#include "host/cli/output.h"
#include "host/drivers/file_name.h"
#include "por/model/unit.h"
#include "por/model/visit.h"

namespace Host {
namespace {

using Json = nlohmann::ordered_json;
using Vorel::Zat::Item;

// Booleans, numbers and blobs.
template <typename Value>
Json ToJson(const Value& value) {
  // Chosen for a type that has no overload of its own; the conversion is left to nlohmann::json.
  return value;
}

Json ToJson(const Common::String& text) {
  return EncodeFileName(text);
}

Json ToJson(const Common::Guid& guid) {
  return Common::GuidToString(guid);
}

Json ToJson(const Common::Error& error) {
  if (error.IsSuccess()) {
    // The recursion over causes ends at a success, which becomes null.
    return nullptr;
  }
  return {{"code", error.GetCode()}, {"message", ToJson(error.GetMessage())}, {"cause", ToJson(error.GetCause())}};
}

Json ToJson(const Vorel::Zat::ItemKey& key) {
  return {{"type", key.itemType}, {"id", ToJson(key.localId)}};
}

Json ToJson(const Por::View::Unit& unit) {
  Json json;
  // A nil leaves `json` as it was created, which is null. Arrays and composites call this function
  // again for what they hold. The generic case takes the rest, as an exact overload is preferred
  // to a template.
  Por::Visit(unit, Por::Overloaded{
                       [](const Por::View::NilValue& /*nil*/) {},
                       [&](const Por::View::ArrayValue& array) {
                         json = Json::array();
                         Por::ForEach(array, [&](const Por::View::Unit& element) { json.push_back(ToJson(element)); });
                       },
                       [&](const Por::View::CompositeValue& composite) {
                         json = Json::object();
                         Por::ForEach(composite, [&](const Por::View::Property& property) {
                           // If a name occurred twice, it would keep its first position and take
                           // the later value.
                           json[property.GetName().GetName()] = ToJson(property.GetValue());
                         });
                       },
                       [&](const auto& plain) { json = ToJson(plain.GetValue()); },
                   });
  return json;
}

class JsonOutput final : public Output {
 public:
  explicit JsonOutput(std::ostream& stream) : stream_(stream) {}

  void WriteAddon(const std::string& name) override { Write({{"name", name}}); }

  void WriteItem(const Item& item, std::string_view /*branch*/) override { Write(Describe(item)); }

  void WriteVerdict(const Item& item, const Common::Error& refusal) override {
    Json json = Describe(item);
    json["protectable"] = refusal.IsSuccess();
    if (refusal.IsFailure()) {
      json["reason"] = ToJson(refusal);
    }
    Write(json);
  }

 private:
  static Json Describe(const Item& item) {
    Json json = ToJson(item.GetKey());
    json["name"] = ToJson(item.GetName());
    json["display_name"] = ToJson(item.GetDisplayName());
    // Set up front, so that an item without parents has an empty list instead of no key at all.
    json["parents"] = Json::array();
    for (const Vorel::Zat::ItemKey& parent : item.GetParentKeys()) {
      json["parents"].push_back(ToJson(parent));
    }
    const auto attributes = item.GetAttributes();
    // The attributes may be null; the key is then still there, with an empty object.
    json["attributes"] = attributes != nullptr ? ToJson(*attributes) : Json::object();
    return json;
  }

  // Bytes that are no UTF-8 become U+FFFD.
  void Write(const Json& json) { stream_ << json.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'; }

  std::ostream& stream_;
};

}  // namespace

std::unique_ptr<Output> MakeJsonOutput(std::ostream& stream) {
  return std::make_unique<JsonOutput>(stream);
}

}  // namespace Host
