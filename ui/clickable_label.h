#pragma once

#include <QLabel>

namespace vornix {

// A label that acts as a link to `address`: a click, or Enter or Space while it has the focus,
// activates it.
class ClickableLabel : public QLabel {
  Q_OBJECT

 public:
  ClickableLabel(const QString& text, QString address, QWidget* parent);

  // Where the link leads.
  [[nodiscard]] const QString& address() const { return address_; }
  // Follows the link, as a click does.
  void activate();

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString address_;
};

}  // namespace vornix
