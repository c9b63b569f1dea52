#pragma once

namespace vornix {

// Lets assistive technologies act on the windows as the mouse does: ticking a switch or an option
// runs its click, a link can be followed and tells its address, and each control reports the role
// it plays for the user.
void installAccessibleInterfaces();

}  // namespace vornix
