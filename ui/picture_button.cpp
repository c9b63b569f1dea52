#include "ui/picture_button.h"

#include <QToolButton>

#include "ui/artwork.h"

namespace vornix {

QToolButton* makePictureButton(QWidget* parent, const char* name, const char* picture,
                               const char* toolTip, QPoint at) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(artworkIcon(picture));
  button->setIconSize(QSize(23, 22));
  button->setToolTip(QString::fromUtf8(toolTip));
  button->setAccessibleName(QString::fromUtf8(toolTip));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setGeometry(QRect(at, QSize(25, 25)));
  return button;
}

}  // namespace vornix
