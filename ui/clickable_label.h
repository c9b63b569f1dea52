#pragma once

#include <QLabel>

namespace vornix {

// A label that acts as a link: a click, or Enter or Space while it has the focus, activates it.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(const QString& text, QWidget* parent);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vornix
