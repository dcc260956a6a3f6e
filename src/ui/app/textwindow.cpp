/*
 * Matches a language set's texts to a window's controls by object name and hands each text to the
 * setter for its role, which checks the control's type. Texts whose control is missing or of the
 * wrong kind come back unmatched. TextWindow names itself for this lookup, makes itself a
 * top-level window, and runs applyWindowTexts on the texts a language switch, or the design set,
 * holds under its name.
 */
#include "app/textwindow.h"

#include "app/radiogroup.h"
#include "app/stringgrid.h"
#include "languages/languagestate.h"

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTextEdit>

namespace {

// A child that is a window of its own (another form parented to this one) keeps its controls
// to itself; menus are popups and still belong to the window.
bool isOwnWindow(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

// All direct children are checked before any is searched, so a control at a shallower level wins
// over a deeper one with the same name. Windows of their own and everything inside them are
// skipped.
QObject* findComponent(QObject* parent, const QString& name)
{
    for (QObject* child : parent->children()) {
        if (isOwnWindow(child))
            continue;
        if (child->objectName() == name)
            return child;
    }
    for (QObject* child : parent->children()) {
        if (isOwnWindow(child))
            continue;
        if (QObject* found = findComponent(child, name))
            return found;
    }
    return nullptr;
}

bool setCaption(QObject* target, const QString& text)
{
    // Each setter tries its types in order and returns false for any other type, which leaves the
    // text unmatched.
    if (auto* group = qobject_cast<QGroupBox*>(target))
        group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else if (auto* action = qobject_cast<QAction*>(target))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(target))
        menu->setTitle(text);
    else
        return false;
    return true;
}

bool setItems(QObject* target, const QStringList& items)
{
    if (auto* group = qobject_cast<RadioGroup*>(target)) {
        group->setItems(items);
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // The combo box keeps its index when that index still exists in the new list, and
        // otherwise has none. The list widget is refilled without a current line.
        const int current = combo->currentIndex();
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(current < combo->count() ? current : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
        list->clear();
        list->addItems(items);
    } else {
        return false;
    }
    return true;
}

bool setLines(QObject* target, const QString& text)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
        memo->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(target))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
    else
        return false;
    return true;
}

bool setGridCell(QObject* target, int row, int column, const QString& text)
{
    if (auto* grid = qobject_cast<StringGrid*>(target)) {
        grid->setCell(row, column, text);
        return true;
    }
    return false;
}

bool setChartTitle(QObject* target, const QString& text)
{
    if (auto* view = qobject_cast<QChartView*>(target)) {
        view->chart()->setTitle(text);
        return true;
    }
    return false;
}

bool setColumnTitle(QObject* target, const QString& field, const QString& text)
{
    // Works for any item view whose model, or the source of its proxy, is a query model. Only one
    // proxy level is unwrapped.
    auto* view = qobject_cast<QAbstractItemView*>(target);
    QAbstractItemModel* shown = view ? view->model() : nullptr;
    // A sorted grid shows its table through a proxy.
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(shown))
        shown = proxy->sourceModel();
    auto* model = qobject_cast<QSqlQueryModel*>(shown);
    if (!model)
        return false;
    // The column is found by field name in the query's record. A missing field gives -1 and the
    // text stays unmatched.
    const int column = model->record().indexOf(field);
    return column >= 0 && model->setHeaderData(column, Qt::Horizontal, text);
}

} // namespace

QList<velmora::WindowText> applyWindowTexts(QWidget* window,
                                            const QList<velmora::WindowText>& texts)
{
    using velmora::TextRole;
    QList<velmora::WindowText> unmatched;
    for (const velmora::WindowText& t : texts) {
        // The window caption needs no control, so it is set before any lookup.
        if (t.role == TextRole::WindowCaption) {
            window->setWindowTitle(t.text);
            continue;
        }
        QObject* target = findComponent(window, t.component);
        bool applied = false;
        if (target) {
            switch (t.role) {
            // Listed so that the switch names every role. Window captions never get this far.
            case TextRole::WindowCaption:
                break;
            case TextRole::Caption:
                applied = setCaption(target, t.text);
                break;
            case TextRole::Items:
                applied = setItems(target, t.lines());
                break;
            case TextRole::Lines:
                applied = setLines(target, t.text);
                break;
            case TextRole::GridCell:
                applied = setGridCell(target, t.row, t.column, t.text);
                break;
            case TextRole::ChartTitle:
                applied = setChartTitle(target, t.text);
                break;
            case TextRole::ColumnTitle:
                applied = setColumnTitle(target, t.field, t.text);
                break;
            }
        }
        // Unmatched means: no control of that name, a control of the wrong kind, or a setter that
        // refused the text.
        if (!applied)
            unmatched << t;
    }
    return unmatched;
}

// Qt::Window makes the widget a top-level window even when it has a parent. The parent then only
// owns it.
TextWindow::TextWindow(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(objectName);
    // The same type size as the main window; fonts do not pass from it to other windows.
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
}

void TextWindow::applyLanguage(const velmora::LanguageSwitch& change)
{
    applyWindowTexts(this, change.windowTexts(objectName()));
}

void TextWindow::applyDesignTexts()
{
    applyWindowTexts(this, velmora::languageTexts(objectName(), 1));
}
