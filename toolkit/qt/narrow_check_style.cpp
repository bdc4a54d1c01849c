#include "toolkit/qt/narrow_check_style.h"

#include <QProxyStyle>
#include <QWidget>

namespace tk::qt {

namespace {

// The desktop's style with a gap of 3 pixels between a check box and its caption, so that
// "Enable" fits beside its box in a column's width.
class NarrowCheckSpacing : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

// One NarrowCheckSpacing per dialog window, kept as a child of `window`. (A style sheet
// would do the same but route all of the box's painting through the slower style-sheet
// style.)
QStyle* NarrowCheckStyle(QWidget* window) {
  static const QString kName = QStringLiteral("narrow-check-spacing");
  if (auto* style = window->findChild<NarrowCheckSpacing*>(kName, Qt::FindDirectChildrenOnly))
    return style;
  auto* style = new NarrowCheckSpacing;
  style->setObjectName(kName);
  style->setParent(window);
  return style;
}

}  // namespace tk::qt
