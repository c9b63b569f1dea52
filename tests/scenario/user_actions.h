#pragma once

#include "command_table.h"

// What the user does, played through the real widgets, and the fixtures a scenario puts in place.
namespace vornix::scenario::actions {

Outcome click(Scene& scene, const Values& values);
Outcome choose(Scene& scene, const Values& values);
Outcome type(Scene& scene, const Values& values);
Outcome erase(Scene& scene, const Values& values);
Outcome focus(Scene& scene, const Values& values);
Outcome leave(Scene& scene, const Values& values);
Outcome key(Scene& scene, const Values& values);
Outcome tab(Scene& scene, const Values& values);
Outcome close(Scene& scene, const Values& values);
Outcome wait(Scene& scene, const Values& values);
Outcome writeFile(Scene& scene, const Values& values);
Outcome chmod(Scene& scene, const Values& values);

}  // namespace vornix::scenario::actions
