#pragma once

#include <QDialog>

#include "ui/url_opener.h"

namespace vornix {

// `about`: who made the program, with a link to its web page and one to write a mail.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  AboutWindow(UrlOpener opener, QWidget* parent);

  static const QString& webAddress();
  static const QString& mailAddress();

 signals:
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // `OpenUrl`.
  void openUrl(const QString& address) const;

  UrlOpener openUrl_;
  QWidget* ok_ = nullptr;
};

}  // namespace vornix
