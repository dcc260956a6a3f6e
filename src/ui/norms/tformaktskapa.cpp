/*
 * Shows the activity catalogue in a grid and writes grid edits back to the session's
 * ActivityCalculator. The grid is read-only until Button1Click gets the calculator to unlock the
 * catalogue; that reveals the note and the save button. Once unlocked, every changed cell sends
 * the whole grid to the calculator through takeGrid. "Spara" does the same and then asks the
 * calculator to save. mSetting keeps showCatalogue's own cell writes from being taken back.
 */
#include "norms/tformaktskapa.h"

#include "app/session.h"
#include "norms/activitycalculator.h"
#include "norms/normcalculators.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace velmora;

TFormAktskapa::TFormAktskapa(Session& session, Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormAktskapa"), parent), mSession(session), mPrompter(prompter),
      mGrid(new QTableWidget(kActivityCatalogueCapacity, 3, this)), mButton1(new QPushButton(this)),
      mSave(new QPushButton(this)), mNote(new QLabel(this))
{
    mGrid->setObjectName(QStringLiteral("StringGrid1"));
    mButton1->setObjectName(QStringLiteral("Button1"));
    mSave->setObjectName(QStringLiteral("ButtonSpara"));
    mNote->setObjectName(QStringLiteral("Label1"));
    mGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Aktivitet"), QStringLiteral("Bmr"), QStringLiteral("Grupp")});
    mGrid->verticalHeader()->hide();
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);
    mGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mGrid->setColumnWidth(1, 60);
    mGrid->setColumnWidth(2, 130);
    // No cell can be edited until Button1Click unlocks the grid.
    mGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->setAlternatingRowColors(true);
    QPalette red = mNote->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    mNote->setPalette(red);

    auto* top = new QHBoxLayout;
    top->addWidget(mButton1);
    top->addWidget(mNote, 1);
    top->addWidget(mSave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mGrid, 1);

    mButton1->setText(QStringLiteral("Klicka här för att ändra i aktivitetstabellen"));
    mSave->setText(QStringLiteral("Spara"));
    mNote->setText(activitycataloguetext::editNote());
    applyDesignTexts();
    // The note and the save button stay hidden until the lock is opened.
    mSave->hide();
    mNote->hide();
    showCatalogue();
    resize(520, 600);

    connect(mButton1, &QPushButton::clicked, this, &TFormAktskapa::Button1Click);
    connect(mSave, &QPushButton::clicked, this, &TFormAktskapa::ButtonSparaClick);
    // Any edited cell replaces the whole catalogue. showCatalogue's writes are skipped through
    // mSetting.
    connect(mGrid, &QTableWidget::cellChanged, this, [this] {
        if (!mSetting)
            takeGrid();
    });
}

void TFormAktskapa::showCatalogue()
{
    mSetting = true;
    const std::vector<Activity>& activities = mSession.normCalculators().activities().catalogue();
    for (int r = 0; r < kActivityCatalogueCapacity; ++r) {
        // Rows past the catalogue's end get an empty Activity, so every grid cell has an item for
        // takeGrid to read.
        const Activity a = r < int(activities.size()) ? activities[std::size_t(r)] : Activity{};
        const QString texts[] = {a.name, a.factor, a.group};
        for (int c = 0; c < 3; ++c)
            mGrid->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    mSetting = false;
}

void TFormAktskapa::takeGrid()
{
    // Every row goes to the catalogue, empty ones too, so that a row keeps its place (the
    // activities list refers to activities by position); the catalogue drops the short names
    // when it is written.
    std::vector<Activity> activities;
    // last ends as the last row with any text. With rows 0, 1 and 4 filled, last is 4, and five
    // entries remain, rows 2 and 3 empty. An all-empty grid leaves last at -1 and an empty
    // catalogue.
    int last = -1;
    for (int r = 0; r < mGrid->rowCount(); ++r) {
        Activity a;
        a.name = mGrid->item(r, 0) ? mGrid->item(r, 0)->text() : QString();
        a.factor = mGrid->item(r, 1) ? mGrid->item(r, 1)->text() : QString();
        a.group = mGrid->item(r, 2) ? mGrid->item(r, 2)->text() : QString();
        if (!a.name.isEmpty() || !a.factor.isEmpty() || !a.group.isEmpty())
            last = r;
        activities.push_back(a);
    }
    activities.resize(std::size_t(last + 1));
    mSession.normCalculators().activities().setCatalogue(activities);
}

void TFormAktskapa::Button1Click()
{
    // A second click does nothing, and a refused unlock leaves the grid read-only.
    if (mUnlocked || !mSession.normCalculators().activities().unlockCatalogue(mPrompter))
        return;
    mUnlocked = true;
    mGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    mButton1->hide();
    mNote->show();
    mSave->show();
}

void TFormAktskapa::ButtonSparaClick()
{
    // The grid is handed over first, so the save writes what the grid shows.
    takeGrid();
    mSession.normCalculators().activities().saveCatalogue(mPrompter);
}
