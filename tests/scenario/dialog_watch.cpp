/*
 * Application-wide event filter that, on the Show event of any modal dialog, records a failure at
 * the scenario line last given by setLine and rejects the dialog. Only the first such dialog sets
 * the failure; later ones are still rejected.
 */
#include "dialog_watch.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include "text.h"

namespace vornix::scenario {

DialogWatch::DialogWatch() {
  qApp->installEventFilter(this);
}

DialogWatch::~DialogWatch() {
  qApp->removeEventFilter(this);
}

bool DialogWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog != nullptr && dialog->isModal()) {
      if (!failure_) {
        failure_ =
            Failure{line_, QStringLiteral("every dialog asked through the scenario's answers"),
                    QStringLiteral("a dialog titled ") + quoted(dialog->windowTitle()) +
                        QStringLiteral(" opened directly")};
      }
      // The reject is queued with a zero delay rather than called inside the Show event, so it
      // runs when an event loop next turns, which the modal dialog's own loop does; with the
      // dialog as context the call is dropped if it is destroyed first.
      QTimer::singleShot(0, dialog, &QDialog::reject);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vornix::scenario
