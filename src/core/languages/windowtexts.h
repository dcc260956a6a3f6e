#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// What a window text replaces.
enum class TextRole {
    // The window's own caption (no component).
    WindowCaption,
    // The caption of a control: button, label, check box, group box, menu item.
    Caption,
    // The items of a radio group or list, one per line of the text.
    Items,
    // The lines of a memo, one per line of the text.
    Lines,
    // One cell of a string grid (a header cell or a row label).
    GridCell,
    // The title of a chart.
    ChartTitle,
    // The display label of a data grid's column, by the table field it shows.
    ColumnTitle,
};

// One text of a window in one language. The object names are the contract between the text sets
// and the windows: a window names its controls as its entries do.
struct WindowText
{
    TextRole role = TextRole::Caption;
    // Object name of the control; empty for the window caption.
    QString component;
    // Row and column of a grid cell.
    int row = 0;
    int column = 0;
    // Table field of a column title.
    QString field;
    // The text; items and memo lines are separated by "\n".
    QString text;

    // The items or lines of an Items or Lines text.
    QStringList lines() const { return text.split(QLatin1Char('\n')); }
    // Whether two entries replace the same text (same role, control, cell or field).
    bool sameTarget(const WindowText& other) const;
};

// Where a text goes, without the text: what the helpers below build and the tables use.
struct TextTarget
{
    TextRole role = TextRole::Caption;
    QString component;
    int row = 0;
    int column = 0;
    QString field;
};

// Builders of text targets, kept in their own namespace so that their short names stay out of the
// program's; the text tables bring them in with a using-directive.
namespace target {

// The window's own caption.
TextTarget windowCaption();
// The caption of a control.
TextTarget caption(const char* component);
// The items of a radio group or list.
TextTarget items(const char* component);
// The lines of a memo.
TextTarget lines(const char* component);
// A cell of a string grid.
TextTarget gridCell(const char* component, int row, int column);
// The title of a chart.
TextTarget chartTitle(const char* component);
// The display label of a data grid column showing a table field.
TextTarget columnTitle(const char* component, const char* field);

} // namespace target

// One row of a window's text table: where the text goes and its Swedish, Danish and English
// wording. nullptr means the language's set does not name the text (it keeps what it showed).
struct TranslatedText
{
    TextTarget target;
    const char* swedish;
    const char* danish = nullptr;
    const char* english = nullptr;
};

// The built-in text sets of all windows, keyed by window object name and language. Each area
// contributes the windows it owns through one function listed in the .cpp; a new window adds its
// table to its area's function.
class WindowTextSets
{
public:
    // Adds a window's texts in every language from one table (Norwegian uses the Swedish set).
    // Rows with a nullptr text leave that language unnamed; a window none of whose rows has a
    // Danish (English) text is not covered by that language's set. Later rows for the same target
    // replace earlier ones.
    void add(const QString& windowObjectName, std::initializer_list<TranslatedText> rows);
    // The same for rows built at run time.
    void add(const QString& windowObjectName, const QList<TranslatedText>& rows);

    // The texts of one window in one language; empty when the language's set does not cover it.
    QList<WindowText> texts(const QString& windowObjectName, int languageNumber) const;

    // Object names of the windows that a language's set covers, sorted.
    QStringList windows(int languageNumber) const;

private:
    // Swedish, English and Danish sets; Norwegian reads the Swedish one.
    QHash<QString, QList<WindowText>> mSets[3];
};

// The built-in sets of every window that has texts.
const WindowTextSets& builtInWindowTexts();

// The texts the built-in set of a language gives a window; empty when the set does not cover it.
QList<WindowText> languageTexts(const QString& windowObjectName, int languageNumber);

} // namespace velmora
