/*
 * Shows one of DiabetesTools' two logs, glucose or insulin, in a grid of numbered rows with a time
 * column and a value column. An edited cell goes straight to setGlucoseCell or setInsulinCell, and
 * each gridsChanged signal rewrites the grid from the log, changing only the cells that differ.
 * TFormGlukos and TFormInsulin only choose the log, the object name and the titles.
 */
#include "diabetes/tformglukos.h"

#include "app/session.h"
#include "app/stringgrid.h"

#include <QHeaderView>
#include <QVBoxLayout>

LogWindow::LogWindow(const QString& objectName, Log log, const QString& valueTitle,
                     velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow)
    : AnalysisWindow(objectName, session, prompter, mainWindow), mLog(log),
      mStringGrid1(new StringGrid(velmora::kLogGridRows + 1, 3, this))
{
    mStringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    mStringGrid1->setCell(0, 1, QStringLiteral("Klockan"));
    mStringGrid1->setCell(0, 2, valueTitle);
    for (int r = 1; r <= velmora::kLogGridRows; ++r)
        mStringGrid1->setCell(r, 0, QString::number(r));
    mStringGrid1->setColumnWidth(0, 80);
    mStringGrid1->setColumnWidth(1, 110);
    mStringGrid1->horizontalHeader()->setStretchLastSection(true);
    mStringGrid1->verticalHeader()->setDefaultSectionSize(22);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mStringGrid1);
    resize(300, 520);

    connect(mStringGrid1, &StringGrid::cellEdited, this,
            [this](int row, int column, const QString& text) {
                // Column 1 is the time; any other edited column is taken as the value.
                const auto which =
                    column == 1 ? velmora::LogColumn::Time : velmora::LogColumn::Value;
                if (mLog == Log::Glucose)
                    mSession.diabetes().setGlucoseCell(row, which, text);
                else
                    mSession.diabetes().setInsulinCell(row, which, text);
            });
    // The grid follows gridsChanged whether or not the window is visible.
    connect(&mSession.diabetes(), &velmora::DiabetesTools::gridsChanged, this, &LogWindow::refresh);
}

const velmora::LogGrid& LogWindow::shownGrid() const
{
    return mLog == Log::Glucose ? mSession.diabetes().glucoseGrid()
                                : mSession.diabetes().insulinGrid();
}

void LogWindow::refresh()
{
    const velmora::LogGrid& rows = shownGrid();
    for (int r = 1; r <= velmora::kLogGridRows; ++r) {
        // Grid row r shows log row r - 1, so row 1 shows the first entry.
        const velmora::LogRow& row = rows[std::size_t(r - 1)];
        // Only cells whose text differs are written, so cells that already match stay untouched.
        if (mStringGrid1->cell(r, 1) != row.time)
            mStringGrid1->setCell(r, 1, row.time);
        if (mStringGrid1->cell(r, 2) != row.value)
            mStringGrid1->setCell(r, 2, row.value);
    }
}

TFormGlukos::TFormGlukos(velmora::Session& session, velmora::Prompter& prompter,
                         QWidget* mainWindow)
    : LogWindow(QStringLiteral("FormGlukos"), Log::Glucose, QStringLiteral("Glukos mmol/l"),
                session, prompter, mainWindow)
{
    setWindowTitle(QStringLiteral("Blodsocker"));
}

TFormInsulin::TFormInsulin(velmora::Session& session, velmora::Prompter& prompter,
                           QWidget* mainWindow)
    : LogWindow(QStringLiteral("FormInsulin"), Log::Insulin, QStringLiteral("Insulindos IE"),
                session, prompter, mainWindow)
{
    setWindowTitle(QStringLiteral("Insulin"));
}
