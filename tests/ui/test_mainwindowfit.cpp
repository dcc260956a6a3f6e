// The main window as a new user meets it: texts that fit their controls, a window that uses its
// room, Qt's own dialogs in the program's language and Escape in the nutrient selection.

#include "calc/barchartview.h"
#include "calc/energypieview.h"
#include "mainwindowfixture.h"
#include "nutrients/nutrientselection.h"
#include "nutrients/tformnvval.h"
#include "windowhelpers.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace velmora;
using velmora::test::MainWindowTest;

namespace {

// The rectangle of a control in the window's central area.
QRect placeOf(QWidget* w)
{
    // geometry() is relative to the widget's parent, so the design rectangles compared with it are
    // in parent coordinates, not screen ones.
    return w->geometry();
}

TEST_F(MainWindowTest, CaptionsAndHeadersFitTheirControls)
{
    start();
    // The "%" button switches to "Värde", which needs more room than "%".
    auto* percent = child<QPushButton>("ButtonProcent");
    // Two clicks check both captions and bring the button back to "%", which the check after the
    // loop relies on.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(percent->text().toStdString());
        // The text's width plus a margin of 8 pixels must fit within the button's width, so
        // neither caption is clipped.
        EXPECT_LE(percent->fontMetrics().horizontalAdvance(percent->text()) + 8, percent->width());
        percent->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(percent->text(), "%");
    // Nor may it run into the zoom buttons beside it.
    EXPECT_LE(percent->geometry().right(), child<QPushButton>("Button1")->x());

    // Every grid header, "klockan" included, in every language.
    for (const char* item : {"Svenska1", "Danska1", "Engelska1", "Norska1", "Svenska1"}) {
        // The list ends on Svenska1 as it began, so that later checks see the Swedish texts again.
        form().menuAction(item)->trigger();
        QApplication::processEvents();
        QHeaderView* header = grid()->horizontalHeader();
        // The header margin applies on both sides of a section's text, hence twice the style's
        // metric.
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Only the first five columns are checked, and each must be at least as wide as its text
        // plus both margins.
        for (int c = 0; c < 5; ++c) {
            const QString text = grid()->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_LE(header->fontMetrics().horizontalAdvance(text) + margins,
                      header->sectionSize(c))
                << item << " " << text.toStdString();
        }
        // The columns stay within the grid.
        EXPECT_LE(header->length(), grid()->viewport()->width()) << item;
    }
}

TEST_F(MainWindowTest, TheMissingValuesChartKeepsRoomForItsAxis)
{
    start();
    auto* chart = child<BarChartView>("ChartStapel");
    QApplication::processEvents();
    // At least 10 pixels must stay free below the plot area. Clicking SpeedButton8 must leave that
    // bottom exactly where it was.
    const qreal bottom = chart->chart()->plotArea().bottom();
    EXPECT_LT(bottom, chart->height() - 10);
    child<QToolButton>("SpeedButton8")->click();
    QApplication::processEvents();
    EXPECT_EQ(chart->chart()->plotArea().bottom(), bottom);
}

TEST_F(MainWindowTest, TheWindowSharesExtraRoomAndKeepsTheDesignAtItsSize)
{
    start();
    QWidget* list = foodList();
    QWidget* chart = child<BarChartView>("ChartStapel");
    QWidget* enklare = child<QPushButton>("ButtonEnklare");
    QWidget* favourites = child<QPushButton>("ButtonFavoriter");
    // Rectangles are x, y, width and height. The grid covers x 0 to 447 and the list starts at
    // 456, leaving 8 pixels between them.
    const QRect designGrid(0, 26, 448, 200);
    const QRect designList(456, 26, 373, 164);
    EXPECT_EQ(placeOf(grid()), designGrid);
    EXPECT_EQ(placeOf(list), designList);
    EXPECT_EQ(placeOf(chart), QRect(0, 288, 578, 277));
    // The button's design place is taken as found and only checked to come back after the resize.
    const QRect designEnklare = placeOf(enklare);

    // The size before resizing is kept so the window can be brought back to it and every design
    // place checked again.
    const QSize design = form().size();
    form().resize(1600, 1000);
    QApplication::processEvents();
    QWidget* central = form().centralWidget();
    // The grid, the food list and the chart all grow; the right half is used up to the edge.
    EXPECT_GT(grid()->width(), designGrid.width() + 300);
    EXPECT_GT(grid()->height(), designGrid.height() + 150);
    EXPECT_GT(list->width(), designList.width() + 300);
    EXPECT_GT(list->height(), designList.height() + 150);
    // The list must reach to within 4 pixels of the central area's right edge, and the chart to
    // within 4 pixels of its bottom.
    EXPECT_GE(list->geometry().right(), central->width() - 4);
    EXPECT_GT(chart->width(), 578 + 300);
    EXPECT_GT(chart->height(), 277 + 150);
    EXPECT_GE(chart->geometry().bottom(), central->height() - 4);
    // Nothing runs into its neighbour.
    EXPECT_FALSE(grid()->geometry().intersects(list->geometry()));
    EXPECT_FALSE(grid()->geometry().intersects(chart->geometry()));
    EXPECT_FALSE(list->geometry().intersects(favourites->geometry()));
    EXPECT_FALSE(chart->geometry().intersects(enklare->geometry()));
    EXPECT_LT(chart->geometry().right(), enklare->x());
    EXPECT_GT(favourites->y(), list->geometry().bottom());

    // A language switch lays the rows out again without losing the room.
    form().menuAction("Engelska1")->trigger();
    QApplication::processEvents();
    // After the language switch the list must still reach the right edge and stay above the
    // favourites button.
    EXPECT_GE(list->geometry().right(), central->width() - 4);
    EXPECT_GT(favourites->y(), list->geometry().bottom());
    form().menuAction("Svenska1")->trigger();

    // Back at the design size every control must return to its exact designed rectangle, so
    // growing must leave no change behind.
    form().resize(design);
    QApplication::processEvents();
    EXPECT_EQ(placeOf(grid()), designGrid);
    EXPECT_EQ(placeOf(list), designList);
    EXPECT_EQ(placeOf(enklare), designEnklare);
}

TEST_F(MainWindowTest, QtsOwnDialogsFollowTheLanguageMenu)
{
    start();
    const struct
    {
        const char* item;
        const char* yes;
        const char* cancel;
        const char* open;
    } cases[] = {
        {"Svenska1", "&Ja", "Avbryt", "&Öppna"},  {"Danska1", "&Ja", "Annuller", "&Åbn"},
        {"Engelska1", "&Yes", "Cancel", "&Open"}, {"Norska1", "&Ja", "Avbryt", "&Opna"},
        {"Svenska1", "&Ja", "Avbryt", "&Öppna"},
    };
    // The cases end on Swedish again, leaving the window in the language it started in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        form().menuAction(c.item)->trigger();
        QApplication::processEvents();
        QMessageBox box(QMessageBox::Question, "Velmora", "?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &form());
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), c.yes);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.cancel);
        QFileDialog dialog(&form());
        // The non-native dialog is asked for, so its Accept label comes from Qt's own translations
        // rather than from the platform.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.labelText(QFileDialog::Accept), c.open);
    }
    // The program's own texts stay as its language table gives them.
    form().menuAction("Engelska1")->trigger();
    // There is no processEvents between the trigger and this check, so the caption must change as
    // soon as the action is triggered.
    EXPECT_EQ(child<QPushButton>("ButtonBytAlla")->text(), "Replace all");
    form().menuAction("Svenska1")->trigger();
    EXPECT_EQ(child<QPushButton>("ButtonBytAlla")->text(), "Byt alla");
}

TEST_F(MainWindowTest, EscapeLeavesTheNutrientSelectionWithoutSaving)
{
    start();
    // The selection and the bytes of its file are kept before the window opens, so the test can
    // check that Escape changes neither.
    const NutrientSelection before = mSession.selection();
    const QString file = mSession.selectionFile();
    const bool existed = QFile::exists(file);
    QByteArray bytes;
    // If the file is missing, bytes stays empty and only its continued absence is checked at the
    // end.
    if (QFile f(file); existed && f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    auto* window = dynamic_cast<Tformnvval*>(
        velmora::test::showFromMenu(form(), "Vljnringsmnen1", "formnvval"));
    ASSERT_NE(window, nullptr);
    QCheckBox* box = nullptr;
    // Takes the first nutrient field that has a check box and is not yet selected, so clicking it
    // is a real change. The loop stops once one is found.
    for (int field = kFirstNutrientField; field <= kLastNutrientField && !box; ++field)
        if (window->checkBox(field) && !before.isSelected(field))
            box = window->checkBox(field);
    ASSERT_NE(box, nullptr);
    box->click();
    ASSERT_TRUE(box->isChecked());

    box->setFocus();
    // Escape is sent to the focused check box, so the key reaches the window through a child
    // control, as a user's press would.
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mSession.selection().selectedNutrientFields(), before.selectedNutrientFields());
    EXPECT_EQ(QFile::exists(file), existed);
    if (existed) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
    }
    // Shown again, it shows the selection in force.
    velmora::test::showFromMenu(form(), "Vljnringsmnen1", "formnvval");
    // The same window object is shown again and its box must now be unchecked, so showing the
    // window loads the check boxes from the session's selection.
    EXPECT_FALSE(box->isChecked());
}

} // namespace
