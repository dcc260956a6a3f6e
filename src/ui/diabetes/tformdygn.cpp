/*
 * Shows how one nutrient of the current day is spread over the hours, in a time chart with a list
 * of nutrients beside it and switches below. Each list pick, switch and scale button writes into
 * the session's chartSettings or scale, then calls refresh. refresh builds a new TimeChart from
 * the session's totals and catalogue and passes it to the view, the caption and the nutrient
 * label. The insulin proposals switch instead derives the slot factors and recalculates the whole
 * session. The glucose and factor windows passed in are shown and hidden by their switches. They
 * are held as QPointers, so a window that has been deleted is skipped.
 */
#include "diabetes/tformdygn.h"

#include "app/session.h"
#include "diabetes/timechartview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormDygn::TFormDygn(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow,
                     QWidget* glucoseWindow, QWidget* insulinWindow, QWidget* factorWindow)
    : AnalysisWindow(QStringLiteral("FormDygn"), session, prompter, mainWindow),
      mListBoxNv(new QListWidget(this)),
      mChartDygn(new velmora::TimeChartView(QStringLiteral("ChartDygn"), this)),
      mLabelNv(new QLabel(this)), mCheckBoxBlodsocker(new QCheckBox(this)),
      mCheckBoxInsulin(new QCheckBox(this)), mCheckBoxEtikettMat(new QCheckBox),
      mCheckBoxEtikettGlukos(new QCheckBox), mCheckBoxEtikettInsulin(new QCheckBox),
      mButtonSkalaPlus(new QPushButton(this)), mButtonSkalaMinus(new QPushButton(this)),
      mButtonInsulin(new QPushButton(this)), mGlucoseWindow(glucoseWindow),
      mInsulinWindow(insulinWindow), mFactorWindow(factorWindow)
{
    mListBoxNv->setObjectName(QStringLiteral("ListBoxNv"));
    mListBoxNv->setFixedWidth(130);
    mLabelNv->setObjectName(QStringLiteral("LabelNv"));
    mLabelNv->setAlignment(Qt::AlignCenter);
    QFont bold = mLabelNv->font();
    bold.setBold(true);
    mLabelNv->setFont(bold);
    mCheckBoxBlodsocker->setObjectName(QStringLiteral("CheckBoxBlodsocker"));
    mCheckBoxInsulin->setObjectName(QStringLiteral("CheckBoxInsulin"));
    auto* labels = new QGroupBox(this);
    labels->setObjectName(QStringLiteral("GroupBoxEtikett"));
    auto* labelLayout = new QHBoxLayout(labels);
    for (auto [box, name] : {std::pair{mCheckBoxEtikettMat, "CheckBoxEtikettMat"},
                             std::pair{mCheckBoxEtikettGlukos, "CheckBoxEtikettGlukos"},
                             std::pair{mCheckBoxEtikettInsulin, "CheckBoxEtikettInsulin"}}) {
        box->setParent(labels);
        box->setObjectName(QString::fromLatin1(name));
        // They are checked before labelSwitch connects them, so this first check does not write
        // the chart settings.
        box->setChecked(true);
        labelLayout->addWidget(box);
    }
    mButtonSkalaPlus->setObjectName(QStringLiteral("ButtonSkalaPlus"));
    mButtonSkalaMinus->setObjectName(QStringLiteral("ButtonSkalaMinus"));
    // The scale buttons stay hidden until proposalsSwitched shows them together with the
    // proposals.
    mButtonSkalaPlus->hide();
    mButtonSkalaMinus->hide();
    // The insulin log keeps its rows with the calculation, but its button is never shown.
    mButtonInsulin->setObjectName(QStringLiteral("ButtonInsulin"));
    mButtonInsulin->setText(QStringLiteral("Insulin"));
    mButtonInsulin->hide();
    applyDesignTexts();

    auto* controls = new QHBoxLayout;
    controls->addWidget(mCheckBoxBlodsocker);
    controls->addWidget(mCheckBoxInsulin);
    controls->addWidget(mButtonSkalaPlus);
    controls->addWidget(mButtonSkalaMinus);
    controls->addStretch(1);
    controls->addWidget(labels);
    auto* right = new QVBoxLayout;
    right->addWidget(mChartDygn, 1);
    right->addWidget(mLabelNv);
    right->addLayout(controls);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(mListBoxNv);
    layout->addLayout(right, 1);
    resize(900, 520);

    // currentRowChanged can report -1 when the list empties, and nutrientClicked ignores that
    // value.
    connect(mListBoxNv, &QListWidget::currentRowChanged, this, &TFormDygn::nutrientClicked);
    connect(mCheckBoxBlodsocker, &QCheckBox::toggled, this, &TFormDygn::glucoseSwitched);
    connect(mCheckBoxInsulin, &QCheckBox::toggled, this, &TFormDygn::proposalsSwitched);
    // Each label box gets its own bool member of TimeChartSettings. Switching the glucose box off
    // sets glucoseLabels to false and redraws the chart.
    auto labelSwitch = [this](QCheckBox* box, bool velmora::TimeChartSettings::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            mSession.diabetes().chartSettings().*flag = on;
            refresh();
        });
    };
    labelSwitch(mCheckBoxEtikettMat, &velmora::TimeChartSettings::foodLabels);
    labelSwitch(mCheckBoxEtikettGlukos, &velmora::TimeChartSettings::glucoseLabels);
    labelSwitch(mCheckBoxEtikettInsulin, &velmora::TimeChartSettings::insulinLabels);
    connect(mButtonSkalaPlus, &QPushButton::clicked, this, [this] {
        mSession.diabetes().scaleUp();
        refresh();
    });
    connect(mButtonSkalaMinus, &QPushButton::clicked, this, [this] {
        mSession.diabetes().scaleDown();
        refresh();
    });
    connect(mButtonInsulin, &QPushButton::clicked, this, [this] {
        if (mInsulinWindow) {
            mInsulinWindow->show();
            mInsulinWindow->raise();
        }
    });
    // The glucose log's edits and the grids filled anew redraw the curve.
    connect(&mSession.diabetes(), &velmora::DiabetesTools::glucoseParsed, this, [this] {
        if (isVisible())
            refresh();
    });
}

void TFormDygn::showEvent(QShowEvent* event)
{
    // The nutrient list is filled before the base class handles the show.
    fillNutrientList();
    AnalysisWindow::showEvent(event);
}

void TFormDygn::fillNutrientList()
{
    // Filled when shown, once start-up has read the catalogue.
    const QList<int> fields = velmora::timeChartFields(mSession.catalogue());
    // The list is rebuilt only when the catalogue's fields differ or the row count disagrees, so
    // an unchanged list keeps the user's current row.
    if (fields == mFields && mListBoxNv->count() == fields.size())
        return;
    mFields = fields;
    // With signals blocked, clear and setCurrentRow do not reach nutrientClicked, so filling the
    // list never writes the chart field or redraws.
    mListBoxNv->blockSignals(true);
    mListBoxNv->clear();
    for (int field : fields)
        mListBoxNv->addItem(mSession.catalogue().label(field));
    // If the stored field is not in the list, indexOf gives -1 and no row is selected.
    mListBoxNv->setCurrentRow(int(fields.indexOf(mSession.diabetes().chartSettings().field)));
    mListBoxNv->blockSignals(false);
}

void TFormDygn::nutrientClicked(int row)
{
    // mFields is the list shown, so rows outside it, including -1, change nothing.
    if (row < 0 || row >= mFields.size())
        return;
    mSession.diabetes().chartSettings().field = mFields[row];
    refresh();
}

void TFormDygn::glucoseSwitched(bool on)
{
    mSession.diabetes().chartSettings().showGlucose = on;
    // The glucose log window follows the switch and is brought to the front when it is shown.
    if (mGlucoseWindow) {
        mGlucoseWindow->setVisible(on);
        if (on)
            mGlucoseWindow->raise();
    }
    refresh();
}

void TFormDygn::proposalsSwitched(bool on)
{
    mSession.diabetes().chartSettings().showProposals = on;
    mButtonSkalaPlus->setVisible(on);
    mButtonSkalaMinus->setVisible(on);
    if (mFactorWindow) {
        mFactorWindow->setVisible(on);
        if (on)
            mFactorWindow->raise();
    }
    // The proposals are not only redrawn here: the slot factors are derived again and the whole
    // session is recalculated.
    mSession.diabetes().deriveSlotFactors();
    mSession.recalculate();
}

void TFormDygn::refresh()
{
    // The chart is rebuilt from the session on every call, and its caption becomes the window
    // title.
    const velmora::TimeChart chart =
        mSession.diabetes().timeChart(mSession.totals(), mSession.catalogue());
    setWindowTitle(chart.caption);
    mLabelNv->setText(chart.nutrientLabel);
    mChartDygn->setTimeChart(chart);
}
