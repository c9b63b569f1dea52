#pragma once

#include <QString>

namespace vornix {

class ScriptDocument;

// "autoexec.cfg* — config.cfg — Vornix": the files of both scripts, each with a star while it
// holds changes not saved. A script that has no file yet is named by the file name its Save
// offers. Qt's single modified mark cannot say which of two files is changed.
QString mainWindowTitle(const ScriptDocument& autoexec, const ScriptDocument& config);

}  // namespace vornix
