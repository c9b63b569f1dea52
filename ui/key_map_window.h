#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace vornix {

class IdleRefresh;
class Session;

// `keymap`: a drawn keyboard and mouse that shows, for every key of the game, whether and where
// the two scripts bind it. A click on a key names it in the key selector in use.
class KeyMapWindow : public QWidget {
  Q_OBJECT

 public:
  KeyMapWindow(const Session& session, QWidget* parent);

  // The scripts changed: the map shows them anew once they rest.
  void scriptsChanged();

 signals:
  // A key was clicked: its name as the key selectors write it.
  void keyClicked(const QString& selectorText);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A key hovered or focused shows what it runs below the keyboard.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    QPushButton* button;
    std::string name;  // as the game names the key
    QString caption;
  };

  void addKeys(QWidget* board);
  void showUses();

  const Session& session_;
  std::vector<Key> keys_;
  QLabel* details_ = nullptr;
  IdleRefresh* refresh_ = nullptr;
};

}  // namespace vornix
