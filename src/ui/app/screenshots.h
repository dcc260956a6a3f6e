#pragma once

#include <QString>

class QWidget;

// Writes a PNG of the widget as it is drawn now into the folder, named after its object name.
bool saveScreenshot(QWidget* widget, const QString& folder);

// Writes a PNG of every visible top-level window into the folder.
int saveScreenshotsOfOpenWindows(const QString& folder);
