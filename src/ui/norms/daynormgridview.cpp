/*
 * Shows one day's norm as a two-row grid: a title row of short nutrient names and a value row with
 * one cell per norm slot. Grid column 0 is left without a slot, so slot c sits in grid column c +
 * 1. Edits of the value row go out as valueEdited with the slot number. showTexts pushes values
 * in, and setTitles fills the titles and widens columns to fit them. The widget's fixed height is
 * computed once, in the constructor.
 */
#include "norms/daynormgridview.h"

#include "nutrients/tablelayout.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Water and ash are no norm anyone sets; their columns are kept but drawn 2 pixels wide.
constexpr int kWaterSlot = 2;
constexpr int kAshSlot = 3;
constexpr int kValueColumnWidth = 58;

} // namespace

DayNormGridView::DayNormGridView(QWidget* parent)
    : StringGrid(2, velmora::kNutrientCount + 1, parent)
{
    setObjectName(QStringLiteral("StringGrid2"));
    verticalHeader()->setMinimumWidth(4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(2);
    for (int c = 0; c < velmora::kNutrientCount; ++c)
        setColumnWidth(c, c == kWaterSlot || c == kAshSlot ? 2 : kValueColumnWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed height is two frame widths, the header's hinted height, one row and the horizontal
    // scroll bar. The vertical scroll bar is switched off, so nothing else needs room.
    const int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() + rowHeight(0) +
                       horizontalScrollBar()->sizeHint().height();
    setFixedHeight(height);
    connect(this, &StringGrid::cellEdited, this, [this](int row, int column, const QString& text) {
        // Only user edits of the value row (row 1) count, and the grid column is turned back into
        // a slot number: an edit in column 3 emits slot 2. Edits in the title row or column 0 are
        // dropped.
        if (row == 1 && column >= 1)
            Q_EMIT valueEdited(column - 1, text);
    });
}

void DayNormGridView::setTitles(const QStringList& titles)
{
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    // The loop stops at whichever is shorter, the slot count or the title list. Extra titles are
    // ignored, and slots without a title keep their old text and width.
    for (int c = 0; c < velmora::kNutrientCount && c < titles.size(); ++c) {
        setCell(0, c + 1, titles.at(c));
        // The short names must be readable whole; water and ash stay narrow.
        if (c != kWaterSlot && c != kAshSlot)
            setColumnWidth(c,
                           qMax(kValueColumnWidth, metrics.horizontalAdvance(titles.at(c)) + 12));
    }
}

void DayNormGridView::showTexts(const velmora::DayNormTexts& texts)
{
    // A cell is rewritten only when its text differs. An unchanged cell the user is typing in is
    // therefore left alone.
    for (int c = 0; c < velmora::kNutrientCount; ++c)
        if (text(c) != texts[c])
            setCell(1, c + 1, texts[c]);
}
