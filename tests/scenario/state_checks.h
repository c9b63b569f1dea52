/*
 * Declares the check steps that a scenario runs against the program's state, one per thing it can
 * read back. Each step takes the scene and the step's values and returns an Outcome, which the
 * steps in these files leave empty when they pass and fill with a mismatch message when they do
 * not.
 */
#pragma once

#include "command_table.h"

// What the program shows and writes, read through the widgets, the documents and the files.
namespace vornix::scenario::checks {

Outcome text(Scene& scene, const Values& values);
Outcome enabled(Scene& scene, const Values& values);
Outcome checked(Scene& scene, const Values& values);
Outcome entries(Scene& scene, const Values& values);
Outcome entry(Scene& scene, const Values& values);
Outcome chosen(Scene& scene, const Values& values);
Outcome focus(Scene& scene, const Values& values);
Outcome tab(Scene& scene, const Values& values);
Outcome visible(Scene& scene, const Values& values);
Outcome document(Scene& scene, const Values& values);
Outcome changed(Scene& scene, const Values& values);
Outcome file(Scene& scene, const Values& values);
Outcome noFile(Scene& scene, const Values& values);
Outcome running(Scene& scene, const Values& values);
Outcome selection(Scene& scene, const Values& values);
Outcome font(Scene& scene, const Values& values);

}  // namespace vornix::scenario::checks
