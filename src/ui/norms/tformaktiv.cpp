/*
 * Builds the activities window and keeps it in step with the session's ActivityCalculator. Each
 * user action hands its input to the calculator and then calls refresh, which copies the
 * calculator's inputs, figures, list rows and chart values back into the widgets. While refresh
 * writes, mSetting is true. Handlers that would echo those writes back into the calculator return
 * early during that time. The catalogue list is rebuilt on show and whenever an "OK" finds it out
 * of date.
 */
#include "norms/tformaktiv.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "base/prompter.h"
#include "calc/ownchart.h"
#include "norms/activitycalculator.h"
#include "norms/normcalculators.h"

#include <algorithm>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace velmora;

namespace {

// Read-only edits take no focus and align right, since they only show computed figures.
QLineEdit* edit(const char* name, bool readOnly, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    e->setMaximumWidth(80);
    if (readOnly) {
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
    }
    return e;
}

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* button(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Each set holds two values, one per category of the chart's vertical axis, both starting at zero.
QBarSet* barSet(const QString& name, const QColor& colour)
{
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour.darker(130));
    set->append(0.0);
    set->append(0.0);
    return set;
}

} // namespace

TFormAktiv::TFormAktiv(Session& session, Prompter& prompter, QWidget* parent)
    : TextWindow(QStringLiteral("FormAktiv"), parent), mSession(session), mPrompter(prompter),
      mMenu(new QMenuBar(this)), mAge(edit("EditAge", false, this)),
      mWeight(edit("Editkg", false, this)), mSex(new RadioGroup(this)), mUnit(new RadioGroup(this)),
      mBmr(edit("EditBMR", true, this)), mBmrLabel(label("LabelBMR", QString(), this)),
      mGroups(new QComboBox(this)), mList(new QListWidget(this)),
      mListLabel(label("LabelAktivitet", QString(), this)),
      mGrid(new QTableWidget(kActivityListCapacity, 4, this)), mTotal(edit("EditTot", true, this)),
      mRemaining(edit("EditMinKvar", true, this)), mChart(new QChartView(this))
{
    mSex->setObjectName(QStringLiteral("RadioGroupSex"));
    mUnit->setObjectName(QStringLiteral("RadioGroupKcal"));
    mGroups->setObjectName(QStringLiteral("Cboxgrupp"));
    mList->setObjectName(QStringLiteral("ListBox1"));
    mGrid->setObjectName(QStringLiteral("StringGridAktiv"));
    mChart->setObjectName(QStringLiteral("ChartAktiv"));
    mSex->setItems({QStringLiteral("Kvinna"), QStringLiteral("Man")});
    mUnit->setItems({QStringLiteral("kcal"), QStringLiteral("kJ")});

    // Menu.
    QMenu* arkiv = mMenu->addMenu(QString());
    arkiv->setObjectName(QStringLiteral("Arkiv1"));
    QAction* open = arkiv->addAction(QString());
    open->setObjectName(QStringLiteral("Hmtaaktivitetslista1"));
    QAction* save = arkiv->addAction(QString());
    save->setObjectName(QStringLiteral("Sparaaktivitetslista1"));
    QAction* table = mMenu->addAction(QString());
    table->setObjectName(QStringLiteral("Aktivitetstabell1"));

    // The person and the catalogue on the left.
    auto* person = new QGridLayout;
    person->addWidget(label("Label1", QStringLiteral("Ålder"), this), 0, 0);
    person->addWidget(mAge, 0, 1);
    person->addWidget(label("Label2", QStringLiteral("Vikt, kg"), this), 1, 0);
    person->addWidget(mWeight, 1, 1);
    person->addWidget(mBmrLabel, 2, 0);
    person->addWidget(mBmr, 2, 1);
    auto* radios = new QHBoxLayout;
    radios->addWidget(mSex);
    radios->addWidget(mUnit);
    auto* ok = button("ButtonOK", this);
    auto* left = new QVBoxLayout;
    left->addLayout(person);
    left->addLayout(radios);
    left->addWidget(label("Label3", QStringLiteral("Välj aktivitet och klicka på OK"), this));
    left->addWidget(mGroups);
    left->addWidget(mList, 1);
    left->addWidget(ok);

    // The day's list with its buttons and figures on the right.
    mGrid->verticalHeader()->hide();
    mGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    mGrid->verticalHeader()->setDefaultSectionSize(mGrid->fontMetrics().height() + 6);
    mGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 4; ++c)
        mGrid->setColumnWidth(c, 72);
    auto* minutes = new QHBoxLayout;
    // Positive deltas add minutes to the current row, and negative deltas take them away.
    const std::pair<const char*, int> minuteButtons[] = {
        {"ButtonPlus5", 5},   {"ButtonPlus15", 15},   {"ButtonPlus30", 30},
        {"ButtonMinus5", -5}, {"ButtonMinus15", -15}, {"ButtonMinus30", -30}};
    for (const auto& [name, delta] : minuteButtons) {
        QPushButton* b = button(name, this);
        minutes->addWidget(b);
        // The delta is copied into the lambda, so each button keeps its own amount.
        connect(b, &QPushButton::clicked, this, [this, d = delta] { changeMinutes(d); });
    }
    auto* remove = button("ButtonTabort", this);
    minutes->addSpacing(12);
    minutes->addWidget(remove);
    auto* figures = new QHBoxLayout;
    figures->addWidget(label("LabelTot", QStringLiteral("Aktiviteternas tillägg"), this));
    figures->addWidget(mTotal);
    figures->addSpacing(12);
    figures->addWidget(label("LabelMinKvar", QStringLiteral("Minuter kvar av dygnet"), this));
    figures->addWidget(mRemaining);
    figures->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(mListLabel);
    right->addWidget(mGrid, 1);
    right->addLayout(minutes);
    right->addLayout(figures);

    // The chart: intake against basal rate plus the activities.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* series = new QHorizontalStackedBarSeries;
    mIntakeSet = barSet(QStringLiteral("Intag"), QColor(70, 150, 70));
    mBmrSet = barSet(QStringLiteral("Grundförbrukning"), QColor(60, 110, 180));
    mExtraSet = barSet(QStringLiteral("Aktiviteter"), QColor(230, 140, 40));
    // The three sets stack in this order along each bar. showChart fills each category in only the
    // sets that belong to it.
    series->append({mIntakeSet, mBmrSet, mExtraSet});
    series->setBarWidth(0.6);
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    // Category 0 is the expenditure bar and category 1 the intake bar, matching index 0 and 1 of
    // each bar set.
    categories->append({QStringLiteral("Förbrukn."), QStringLiteral("Intag")});
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    setOwnChart(mChart, chart);
    mChart->setRenderHint(QPainter::Antialiasing);
    mChart->setMinimumHeight(190);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 5);
    top->addLayout(right, 6);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(mMenu);
    layout->addLayout(top, 1);
    layout->addWidget(mChart);

    applyDesignTexts();
    rebuildCatalogueList();
    refresh();
    resize(940, 660);

    // textEdited fires only for user typing, not for setText, so refresh's writes to these fields
    // do not call personChanged.
    connect(mAge, &QLineEdit::textEdited, this, &TFormAktiv::personChanged);
    connect(mWeight, &QLineEdit::textEdited, this, &TFormAktiv::personChanged);
    connect(mSex, &RadioGroup::itemClicked, this, &TFormAktiv::personChanged);
    connect(mUnit, &RadioGroup::itemClicked, this, &TFormAktiv::RadioGroupKcalClick);
    connect(ok, &QPushButton::clicked, this, &TFormAktiv::ButtonOKClick);
    connect(mList, &QListWidget::itemDoubleClicked, this, &TFormAktiv::ButtonOKClick);
    connect(remove, &QPushButton::clicked, this, &TFormAktiv::ButtonTaBortClick);
    connect(mGroups, &QComboBox::activated, this, &TFormAktiv::CboxgruppChange);
    // cellChanged also fires for refresh's own setText calls; cellChanged returns on mSetting for
    // that reason.
    connect(mGrid, &QTableWidget::cellChanged, this, &TFormAktiv::cellChanged);
    // refresh moves the grid's current cell to match the calculator; the guard keeps that move
    // from being sent back.
    connect(mGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!mSetting)
            activities().setCurrentRow(row);
    });
    connect(open, &QAction::triggered, this, [this] {
        activities().openList(mPrompter);
        refresh();
    });
    connect(save, &QAction::triggered, this, [this] { activities().saveListAs(mPrompter); });
    // Every top-level widget named "FormAktskapa" is shown and raised. If there is none, the
    // action does nothing.
    connect(table, &QAction::triggered, this, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FormAktskapa")) {
                w->show();
                w->raise();
                w->activateWindow();
            }
    });
    // Opening a calculation may restore another list; the intake changes with every edit.
    connect(&mSession, &Session::recalculated, this, [this] {
        if (isVisible() && !mSetting)
            refresh();
    });
}

ActivityCalculator& TFormAktiv::activities() const
{
    return mSession.normCalculators().activities();
}

void TFormAktiv::personChanged()
{
    if (mSetting)
        return;
    activities().setPerson(mAge->text(), mWeight->text(),
                           mSex->itemIndex() == 1 ? Sex::Man : Sex::Woman);
    refresh();
}

void TFormAktiv::RadioGroupKcalClick()
{
    activities().setUnit(mUnit->itemIndex() == 1 ? EnergyUnit::Kj : EnergyUnit::Kcal);
    refresh();
}

void TFormAktiv::ButtonOKClick()
{
    QListWidgetItem* item = mList->currentItem();
    if (!item)
        return;
    // The catalogue window may have changed the catalogue since the list was built; an entry
    // that no longer names the same activity would add another one.
    const int index = item->data(Qt::UserRole).toInt();
    const std::vector<Activity>& catalogue = activities().catalogue();
    // An entry stored as catalogue position 5 finds nothing if the catalogue now has 5 entries. It
    // also fails if position 5 now shows another text. Either way the list is rebuilt and nothing
    // is added.
    if (index < 0 || index >= int(catalogue.size()) ||
        activityDisplayText(catalogue[std::size_t(index)]) != item->text()) {
        rebuildCatalogueList();
        return;
    }
    activities().addActivity(index, mPrompter);
    refresh();
}

void TFormAktiv::changeMinutes(int delta)
{
    activities().changeMinutes(delta);
    refresh();
}

void TFormAktiv::ButtonTaBortClick()
{
    activities().removeCurrentRow();
    refresh();
}

void TFormAktiv::CboxgruppChange()
{
    const QString group = mGroups->currentText();
    mList->clear();
    for (const ActivityListEntry& entry : activities().listEntries(group)) {
        // Each item keeps its catalogue position in Qt::UserRole; ButtonOKClick reads it back.
        auto* item = new QListWidgetItem(entry.text, mList);
        item->setData(Qt::UserRole, entry.activity);
    }
}

void TFormAktiv::rebuildCatalogueList()
{
    const QString chosen = mGroups->currentText();
    mGroups->clear();
    mGroups->addItems(activities().groupItems());
    const int index = mGroups->findText(chosen);
    // The previous group is kept when it still exists; otherwise (findText gives -1) the first
    // item is chosen.
    mGroups->setCurrentIndex(index > 0 ? index : 0);
    CboxgruppChange();
    // Long activity names stay readable without scrolling sideways.
    mList->setMinimumWidth(std::min(mList->sizeHintForColumn(0) + 32, 420));
}

void TFormAktiv::cellChanged(int row, int column)
{
    if (mSetting)
        return;
    QTableWidgetItem* item = mGrid->item(row, column);
    activities().editCell(row, column, item ? item->text() : QString(), mPrompter);
    refresh();
}

void TFormAktiv::refresh()
{
    // mSetting stays true through showChart, so every signal caused by the writes below is
    // ignored.
    mSetting = true;
    const ActivityCalculator& a = activities();
    const ActivityInputs& in = a.inputs();
    // Texts are replaced only when they differ, so the cursor of a field being typed in is not
    // reset.
    if (mAge->text() != in.ageText)
        mAge->setText(in.ageText);
    if (mWeight->text() != in.weightText)
        mWeight->setText(in.weightText);
    mSex->setItemIndex(in.sex == Sex::Man ? 1 : 0);
    mUnit->setItemIndex(a.unit() == EnergyUnit::Kj ? 1 : 0);

    const ActivityFigures f = a.figures();
    mBmr->setText(f.bmr);
    mBmrLabel->setText(f.bmrLabel);
    mTotal->setText(f.totalExtra);
    mRemaining->setText(f.remaining);
    mListLabel->setText(f.listLabel);

    mGrid->setHorizontalHeaderLabels(activityGridTitles(a.unit()));
    const auto rows = a.gridRows();
    // Grid items are created on the first refresh, with the three numeric columns right-aligned.
    // Later refreshes only change their text.
    for (int r = 0; r < kActivityListCapacity; ++r) {
        const ActivityGridRow& row = rows[std::size_t(r)];
        const QString texts[] = {row.activity, row.extraPerMinute, row.minutes, row.extra};
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem* item = mGrid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                mGrid->setItem(r, c, item);
            }
            if (item->text() != texts[c])
                item->setText(texts[c]);
        }
    }
    if (mGrid->currentRow() != a.currentRow())
        mGrid->setCurrentCell(a.currentRow(), 2);
    showChart();
    mSetting = false;
}

void TFormAktiv::showChart()
{
    // In the stacked horizontal bars, the expenditure bar stacks basal rate and activities. The
    // intake bar has intake alone.
    const ActivityChart c = activities().chart();
    mChart->chart()->setTitle(c.title);
    auto* categories =
        qobject_cast<QBarCategoryAxis*>(mChart->chart()->axes(Qt::Vertical).value(0));
    if (categories)
        categories->setCategories({c.expenditureLabel, c.intakeLabel});
    // The expenditure bar is drawn lowest, the intake above it.
    mIntakeSet->replace(0, 0.0);
    mIntakeSet->replace(1, c.intake);
    mBmrSet->replace(0, c.bmr);
    mBmrSet->replace(1, 0.0);
    mExtraSet->replace(0, c.extra);
    mExtraSet->replace(1, 0.0);
    // Intake 2000, basal 1500 and activities 400 give top = max(2000, 1900, 100) = 2000. The axis
    // then runs to 2200 before applyNiceNumbers rounds it. The floor of 100 keeps a usable axis
    // when every figure is zero.
    const double top = std::max<double>({c.intake, c.bmr + c.extra, 100.0});
    if (auto* values = qobject_cast<QValueAxis*>(mChart->chart()->axes(Qt::Horizontal).value(0))) {
        values->setRange(0.0, top * 1.1);
        values->applyNiceNumbers();
    }
}

void TFormAktiv::showEvent(QShowEvent* event)
{
    // The catalogue window may have changed the catalogue while this window was hidden.
    rebuildCatalogueList();
    refresh();
    TextWindow::showEvent(event);
}
