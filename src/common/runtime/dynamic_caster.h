#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

namespace Common {

// How an object that crosses the boundary between host and module is asked for one of its interfaces. Derive from it
// virtually.
class DynamicCaster {
 public:
  virtual ~DynamicCaster() = default;

  // The part of this object that `identifier` names, valid as long as the object; null when it has none.
  virtual void* Cast(const char* identifier) = 0;
};

// The identifier of an interface is the mangled name of a pointer to it: "PN3Dml10PostOfficeE" for Dml::PostOffice.
template <typename Interface>
const char* InterfaceId() {
  return typeid(Interface*).name();
}

template <typename Interface>
Interface* CastTo(DynamicCaster& object) {
  return static_cast<Interface*>(object.Cast(InterfaceId<Interface>()));
}

// Answers casts from a table that the constructors of derived classes fill. After that, any thread may cast.
class DynamicCasterImpl : public virtual DynamicCaster {
 public:
  DynamicCasterImpl(const DynamicCasterImpl&) = delete;
  DynamicCasterImpl& operator=(const DynamicCasterImpl&) = delete;

  void* Cast(const char* identifier) override;

 protected:
  DynamicCasterImpl() = default;

  // Call it as RegisterInterface<SomeInterface>(this).
  template <typename Interface>
  void RegisterInterface(std::type_identity_t<Interface>* part) {
    parts_.emplace(InterfaceId<Interface>(), part);
  }

 private:
  std::map<std::string, void*, std::less<>> parts_;
};

}  // namespace Common
