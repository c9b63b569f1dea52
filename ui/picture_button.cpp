#include "ui/picture_button.h"

#include <QToolButton>
#include <algorithm>
#include <array>

#include "ui/artwork.h"

namespace vornix {
namespace {

struct FileCommandButton {
  std::string_view name;
  const char* picture;
  const char* toolTip;
};

constexpr std::array<FileCommandButton, 8> kButtons = {{
    {"newproject", "new_all.svg", "New All"},
    {"newauto", "new_autoexec.svg", "New Autoexec File"},
    {"newconfig", "new_config.svg", "New Config File"},
    {"openauto", "open_autoexec.svg", "Open Autoexec File"},
    {"openconfig", "open_config.svg", "Open Config File"},
    {"saveproject", "save_all.svg", "Save All"},
    {"Command7", "save_autoexec.svg", "Save Autoexec File"},
    {"saveconfig", "save_config.svg", "Save Config File"},
}};

}  // namespace

QToolButton* makeFileCommandButton(QWidget* parent, std::string_view name, QPoint at) {
  const auto* spec = std::find_if(kButtons.begin(), kButtons.end(),
                                  [name](const FileCommandButton& b) { return b.name == name; });
  Q_ASSERT(spec != kButtons.end());
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  button->setIcon(artworkIcon(spec->picture));
  button->setIconSize(QSize(23, 22));
  button->setToolTip(QString::fromUtf8(spec->toolTip));
  button->setAccessibleName(QString::fromUtf8(spec->toolTip));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setGeometry(QRect(at, QSize(25, 25)));
  return button;
}

}  // namespace vornix
