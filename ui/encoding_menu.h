#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "text/encoding.h"

class QAction;
class QLabel;
class QMainWindow;

namespace vornix {

class ScriptDocument;
class Session;

// View > Encoding > Autoexec and Config, one item per encoding, the script's own ticked; and the
// status bar's `encodings` label, short so as to leave the messages room: "UTF-8 · Latin-1",
// autoexec.cfg's first, its tool tip and accessible name "autoexec.cfg: UTF-8 · config.cfg:
// Latin-1". An item chosen hands the script and the encoding to `choose`.
class EncodingControls : public QObject {
 public:
  using Choose = std::function<void(ScriptDocument&, Encoding)>;

  EncodingControls(QMainWindow& window, Session& session, const Choose& choose);
  Q_DISABLE_COPY_MOVE(EncodingControls)
  ~EncodingControls() override = default;

  // Shows the scripts' encodings anew, after anything that may have changed them.
  void refresh();

 private:
  Session& session_;
  QLabel* label_;
  // Each script's items, in the order of kEncodings: ticked as the scripts change, which is at
  // every keystroke, so they are kept rather than looked up.
  std::array<std::array<QAction*, kEncodings.size()>, 2> items_{};
};

}  // namespace vornix
