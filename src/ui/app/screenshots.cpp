/*
 * Saves what widgets show now as PNG files. saveScreenshot creates the folder, names the file
 * after the object name (the class name when there is none) and reports whether the write
 * succeeded. saveScreenshotsOfOpenWindows does this for each visible top-level widget and returns
 * how many files were written.
 */
#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

bool saveScreenshot(QWidget* widget, const QString& folder)
{
    QDir().mkpath(folder);
    const QString name = widget->objectName().isEmpty()
                             ? QString::fromLatin1(widget->metaObject()->className())
                             : widget->objectName();
    return widget->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

int saveScreenshotsOfOpenWindows(const QString& folder)
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && saveScreenshot(w, folder))
            ++count;
    return count;
}
