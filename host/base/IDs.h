#pragma once
// Identifiers of the object model. Each kind of ID is its own type: the same
// number means different things in different spaces (0xA9B0C is an interface,
// a command class and an error code), so they must never mix silently.
#include <cstdint>
#include <functional>
#include <ostream>

namespace host {

template <typename Tag>
class StrongId {
 public:
  constexpr StrongId() = default;
  constexpr explicit StrongId(std::uint32_t v) : value_(v) {}
  constexpr std::uint32_t Get() const { return value_; }
  constexpr bool IsValid() const { return value_ != 0; }
  friend constexpr bool operator==(StrongId a, StrongId b) { return a.value_ == b.value_; }
  friend constexpr bool operator!=(StrongId a, StrongId b) { return a.value_ != b.value_; }
  friend constexpr bool operator<(StrongId a, StrongId b) { return a.value_ < b.value_; }
  friend std::ostream& operator<<(std::ostream& os, StrongId id) {
    auto flags = os.flags();
    os << "0x" << std::hex << std::uppercase << id.value_;
    os.flags(flags);
    return os;
  }

 private:
  std::uint32_t value_ = 0;
};

struct ClassTag {};
struct InterfaceTag {};
struct ImplementationTag {};
struct ServiceTag {};
struct PluginTag {};
struct WidgetTag {};
struct ActionTag {};
struct ScriptTag {};

}  // namespace host

using ClassID = host::StrongId<host::ClassTag>;
using PMIID = host::StrongId<host::InterfaceTag>;
using ImplementationID = host::StrongId<host::ImplementationTag>;
using ServiceID = host::StrongId<host::ServiceTag>;
using PluginID = host::StrongId<host::PluginTag>;
using WidgetID = host::StrongId<host::WidgetTag>;
using ActionID = host::StrongId<host::ActionTag>;
using ScriptID = host::StrongId<host::ScriptTag>;

constexpr ClassID kInvalidClass{0};
constexpr ImplementationID kInvalidImpl{0};
constexpr ServiceID kInvalidService{0};
constexpr PluginID kInvalidPlugin{0};

template <typename Tag>
struct std::hash<host::StrongId<Tag>> {
  std::size_t operator()(host::StrongId<Tag> id) const noexcept { return std::hash<std::uint32_t>()(id.Get()); }
};
