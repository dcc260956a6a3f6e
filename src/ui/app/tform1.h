#pragma once

#include <QMainWindow>

class QMenu;
class QAction;

// The main window: menus, meal grid, food search and result charts.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The menu action with the given component name, or nullptr.
    QAction* menuAction(const QString& componentName) const;

private:
    void buildMenus();
    QMenu* addMenu(const QString& componentName, const QString& caption);
    QAction* addItem(QMenu* menu, const QString& componentName, const QString& caption,
                     bool visible = true);
    QAction* addTopLevelItem(const QString& componentName, const QString& caption);
};
