#include "por/object/static_instance.h"

#include "por/model/unit.h"

namespace Por::Util {

StaticInstance::~StaticInstance() {
  delete published_.load();
}

const View::Unit* StaticInstance::Get() {
  const View::Unit* published = published_.load();
  if (published != nullptr) {
    return published;
  }
  UnitPtr built = builder_();
  return published_.compare_exchange_strong(published, built.get()) ? built.release() : published;
}

}  // namespace Por::Util
