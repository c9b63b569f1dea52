#pragma once

class QApplication;

namespace vornix {

// Starts Vornix in `application` as the installed program starts it, and runs it until its exit
// flow ends it. Returns the event loop's exit code.
int runProgram(QApplication& application);

}  // namespace vornix
