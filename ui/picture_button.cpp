/*
 * Builds the tool button for a file command from its table entry, refusing, by throwing, a command
 * whose picture name is empty or has no artwork file.
 */
#include "ui/picture_button.h"

#include <QFile>
#include <QToolButton>
#include <string>

#include "ui/artwork.h"
#include "ui/file_command_table.h"
#include "ui/qt_text.h"
#include "ui/unknown_name.h"

namespace vornix {

QToolButton* makeFileCommandButton(QWidget* parent, const FileCommandEntry& command, QPoint at) {
  const std::string picture(command.picture);
  // The check comes before any widget is made, so a failing command leaves nothing behind under
  // parent.
  if (picture.empty() || !QFile::exists(artworkPath(picture.c_str()))) {
    throw UnknownName("picture", command.picture);
  }
  auto* button = new QToolButton(parent);
  button->setObjectName(toQString(command.button));
  button->setIcon(artworkIcon(picture.c_str()));
  button->setIconSize(QSize(23, 22));
  button->setToolTip(toQString(command.toolTip));
  button->setAccessibleName(toQString(command.toolTip));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setGeometry(QRect(at, QSize(25, 25)));
  return button;
}

}  // namespace vornix
