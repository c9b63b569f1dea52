// Renders the program's vector icon into the square PNG files that desktops look up in the hicolor
// theme, so the menu entry shows the same artwork as the window at every size.
//
// Usage: vornix_render_icon <icon.svg> <output folder> <file name> <size>...
// writes <output folder>/<size>x<size>/apps/<file name> for each size.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <iostream>
#include <span>

namespace {

constexpr int kFirstSizeArgument = 4;

int fail(const QString& reason) {
  std::cerr << "vornix_render_icon: " << reason.toStdString() << '\n';
  return 1;
}

bool renderOne(QSvgRenderer& renderer, const QString& path, const int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  return QDir().mkpath(QFileInfo(path).path()) && image.save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  if (arguments.size() <= kFirstSizeArgument) {
    return fail("usage: vornix_render_icon <icon.svg> <output folder> <file name> <size>...");
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(arguments[1]));
  if (!renderer.isValid()) {
    return fail(QStringLiteral("cannot read %1").arg(QString::fromLocal8Bit(arguments[1])));
  }
  const QDir output(QString::fromLocal8Bit(arguments[2]));
  const QString fileName = QString::fromLocal8Bit(arguments[3]);
  for (const char* const sizeText : arguments.subspan(kFirstSizeArgument)) {
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(sizeText).toInt(&isNumber);
    if (!isNumber || size <= 0) {
      return fail(QStringLiteral("not a size: %1").arg(QString::fromLocal8Bit(sizeText)));
    }
    const QString path = output.filePath(QStringLiteral("%1x%1/apps/%2").arg(size).arg(fileName));
    if (!renderOne(renderer, path, size)) {
      return fail(QStringLiteral("cannot write %1").arg(path));
    }
  }
  return 0;
}
