#pragma once

#include <QMainWindow>

class QMenu;
class QAction;

namespace velmora {
class Session;
}

// The main window: menus, meal grid, food search and result charts.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(velmora::Session& session, QWidget* parent = nullptr);

    // The menu action with the given component name, or nullptr.
    QAction* menuAction(const QString& componentName) const;

private:
    void buildMenus();
    void showCaption();
    QMenu* addMenu(const QString& componentName, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& componentName, const QString& caption,
                     bool visible = true);
    QAction* addTopLevelItem(const QString& componentName, const QString& caption);

    velmora::Session& mSession;
};
