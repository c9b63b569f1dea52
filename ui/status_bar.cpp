/*
 * Draws the status bar's message itself and shortens it in the middle to fit the room that the
 * visible permanent widgets and the size grip leave. Each message also becomes the bar's tool tip.
 * messageRect measures that room, and both shownMessage and paintEvent use it, so the text
 * reported matches the text drawn.
 */
#include "ui/status_bar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace vornix {
namespace {

// QStatusBar's margins around its message, and a wider gap before the permanent widgets.
constexpr int kLeftMargin = 6;
constexpr int kRightMargin = 12;
constexpr int kWidgetGap = 8;

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("status"));
  // messageChanged carries the new text, which is empty when cleared, so the tool tip follows the
  // message.
  connect(this, &QStatusBar::messageChanged, this, &QWidget::setToolTip);
}

// While a message shows, the normal widgets are hidden: the visible ones are the permanent ones.
QRect StatusBar::messageRect() const {
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  int left = kLeftMargin;
  int right = width() - kRightMargin;
  // Each visible child pulls in the side where it sits. For example, with a width of 400 and a
  // label at x 300, right becomes min(388, 292) = 292 and the room is 286 wide.
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible() || child->isWindow()) {
      continue;
    }
    const bool grip = qobject_cast<const QSizeGrip*>(child) != nullptr;
    const int gap = grip ? 0 : kWidgetGap;
    if (rightToLeft) {
      left = std::max(left, child->geometry().right() + 1 + gap);
    } else {
      right = std::min(right, child->x() - gap);
    }
  }
  // Clamped at 0 so the width never goes negative when widgets fill the bar.
  return {left, 0, std::max(0, right - left), height()};
}

QString StatusBar::shownMessage() const {
  return fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle, messageRect().width());
}

void StatusBar::paintEvent(QPaintEvent* event) {
  // With no message, QStatusBar draws itself and its normal widgets.
  if (currentMessage().isEmpty()) {
    QStatusBar::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOption panel;
  panel.initFrom(this);
  style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible() || child->isWindow() || qobject_cast<QSizeGrip*>(child) != nullptr) {
      continue;
    }
    QStyleOption frame;
    // The item frame reaches 2 pixels past the widget on the left and right, and 1 pixel above and
    // below.
    frame.rect = child->geometry().adjusted(-2, -1, 2, 1);
    frame.palette = palette();
    frame.state = QStyle::State_None;
    style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
  }
  painter.setPen(palette().windowText().color());
  painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                   shownMessage());
}

}  // namespace vornix
