#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vornix {

// A table names a control, line or picture that the window being built does not have. A window
// that would otherwise come up with a dead menu item or a missing button stops being built.
class UnknownName : public std::logic_error {
 public:
  // For example ("How to Use line", "Label99"): unknown How to Use line "Label99".
  UnknownName(std::string_view kind, std::string_view name)
      : std::logic_error(
            std::string("unknown ").append(kind).append(" \"").append(name).append("\"")) {}
};

}  // namespace vornix
