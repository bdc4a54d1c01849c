/*
 * Turns an icon's raw pixel images into Qt pictures, either all of them in one QIcon or a single
 * one at a wanted size; both paths check each image before copying its pixels.
 */
#include "toolkit/qt/qt_icon.h"

#include <QImage>

namespace tk::qt {
namespace {

// The size test is what turns away 0, since 0 values would be enough for 0 x 0 pixels; a 32-pixel
// image needs 1024.
bool WellFormed(const IconImage& image) {
  return image.size > 0 &&
         image.argb.size() >= static_cast<size_t>(image.size) * static_cast<size_t>(image.size);
}

QImage ToImage(const IconImage& image) {
  QImage out(image.size, image.size, QImage::Format_ARGB32);
  for (int y = 0; y < image.size; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
    for (int x = 0; x < image.size; ++x)
      line[x] = image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.size) +
                           static_cast<size_t>(x)];
  }
  return out;
}

}  // namespace

QIcon ToQIcon(HICON icon) {
  QIcon out;
  if (!icon) return out;
  for (const IconImage& image : icon->images)
    if (WellFormed(image)) out.addPixmap(QPixmap::fromImage(ToImage(image)));
  return out;
}

QPixmap ToPixmap(HICON icon, int size) {
  if (!icon || size <= 0) return QPixmap();
  const IconImage* largest = nullptr;
  for (const IconImage& image : icon->images) {
    if (!WellFormed(image)) continue;
    if (image.size == size) return QPixmap::fromImage(ToImage(image));
    // Strictly greater, so of two equally large images the first is kept.
    if (!largest || image.size > largest->size) largest = &image;
  }
  if (!largest) return QPixmap();
  return QPixmap::fromImage(
      ToImage(*largest).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace tk::qt
