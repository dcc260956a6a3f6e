/*
 * Shows grams per food group for the current day or the average day as a bar chart, with the scope
 * chosen by the radio group. The food group names follow the session's language. A read-only memo
 * and a check box sit below the chart, and ticking the box changes the text of a button in the
 * main window.
 */
#include "analysis/tformlivsmedelsgrupper.h"

#include "analysis/analysisbarchart.h"
#include "analysis/analysischarts.h"
#include "app/radiogroup.h"
#include "app/session.h"
#include "languages/reportwindowtexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormLivsmedelsgrupper::TFormLivsmedelsgrupper(velmora::Session& session,
                                               velmora::Prompter& prompter, QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormLivsmedelsgrupper"), session, prompter, mainWindow),
      mRadioGroup1(new RadioGroup(this)),
      mChart1(new velmora::AnalysisBarChart(QStringLiteral("Chart1"), this)),
      mMemo1(new QPlainTextEdit(this)), mCheckBox1(new QCheckBox(this)), mMainWindow(mainWindow)
{
    mRadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    mRadioGroup1->setItems({QStringLiteral("Aktuell dag"), QStringLiteral("Medelvärde per dag")});
    mRadioGroup1->setItemIndex(0);
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    // The memo is fixed at 52 pixels high so that the chart takes the remaining height.
    mMemo1->setFixedHeight(52);
    mCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    applyDesignTexts();

    auto* top = new QHBoxLayout;
    top->addWidget(mRadioGroup1, 0, Qt::AlignTop);
    top->addWidget(mChart1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(mMemo1);
    layout->addWidget(mCheckBox1);
    resize(860, 460);

    connect(mRadioGroup1, &RadioGroup::itemClicked, this, [this] { refresh(); });
    // The main window's button shows with a star that the box is ticked.
    connect(mCheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        // Without a main window the box changes nothing outside this window.
        if (!mMainWindow)
            return;
        // The button is looked up by object name each time the box is toggled; if it is not found,
        // nothing happens.
        if (auto* b = mMainWindow->findChild<QAbstractButton*>(QStringLiteral("ButtonLivsGrupper")))
            b->setText(on ? QStringLiteral("Livsmedelsgrupper *")
                          : QStringLiteral("Livsmedelsgrupper"));
    });
}

void TFormLivsmedelsgrupper::refresh()
{
    const auto scope = mRadioGroup1->itemIndex() == 1 ? velmora::FoodGroupScope::AveragePerDay
                                                      : velmora::FoodGroupScope::CurrentDay;
    // Names come from the session's language number, so the labels follow the chosen language.
    mChart1->setBars(velmora::foodGroupBars(mSession.calculation(), mSession.totals(), scope,
                                            velmora::foodGroupNames(mSession.languageNumber())));
}
