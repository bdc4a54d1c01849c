// Telling assistive tools something without moving the focus: a notification of the window,
// which a screen reader speaks as it appears ("Total = 21, Average = 3.5000" after a roll
// while the focus stays on Roll 'em). Qt 6.4 has no announcement event of its own; a
// notification object that shows itself is what screen readers on the desktop's bus speak. The
// notification is a child of the window, after its widgets (dialog_access.h).
#pragma once

#include <QString>

class QWidget;

namespace tk::qt {

// Has `window` tell assistive tools `text` through its notification, made the first time.
void AnnounceIn(QWidget* window, const QString& text);

// The text `window` last announced, "" before any; what a tool reads from its notification.
QString LastAnnouncementOf(const QWidget* window);

}  // namespace tk::qt
