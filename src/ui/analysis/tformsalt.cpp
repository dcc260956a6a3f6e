/*
 * Builds the salt window: a progress bar from 0 to kSaltBarMaximum labelled in whole grams, two
 * five-label scales side by side, and a read-only note. refresh passes the chart view's scope, the
 * calculation and the totals to saltView. It sets the bar to the returned value and joins the
 * returned note lines with newlines.
 */
#include "analysis/tformsalt.h"

#include "analysis/analysischarts.h"
#include "app/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// The scale beside the bar: a heading and four steps from too little (green) to too much (red).
QWidget* scale(QWidget* parent, const char* prefix)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index 0 is the heading and has no colour, so it is set bold instead; indexes 1 to 4 are the
    // coloured steps.
    const char* colours[] = {nullptr, "#ffff80", "#80ff80", "#ffc040", "#ff6060"};
    for (int i = 0; i <= 4; ++i) {
        auto* label = new QLabel(box);
        // The heading takes the bare prefix and the steps add their index, so "LabelMan" gives
        // "LabelMan", "LabelMan1" through "LabelMan4".
        label->setObjectName(QString::fromLatin1(prefix) +
                             (i == 0 ? QString() : QString::number(i)));
        if (colours[i])
            label->setStyleSheet(QStringLiteral("background: %1; padding: 2px 6px;")
                                     .arg(QString::fromLatin1(colours[i])));
        else
            label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        layout->addWidget(label);
    }
    return box;
}

} // namespace

TFormSalt::TFormSalt(velmora::Session& session, velmora::Prompter& prompter, QWidget* mainWindow)
    : AnalysisWindow(QStringLiteral("FormSalt"), session, prompter, mainWindow),
      mProgressBar1(new QProgressBar(this)), mMemo1(new QPlainTextEdit(this))
{
    mProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    mProgressBar1->setRange(0, velmora::kSaltBarMaximum);
    mProgressBar1->setFormat(QStringLiteral("%v g"));
    mProgressBar1->setMinimumHeight(28);
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    mMemo1->setFixedHeight(64);
    // Both scales are made before applyDesignTexts, so their labels already carry their object
    // names when it runs.
    QWidget* women = scale(this, "LabelKvinnor");
    QWidget* men = scale(this, "LabelMan");
    applyDesignTexts();

    auto* scales = new QHBoxLayout;
    scales->addWidget(women);
    scales->addSpacing(24);
    scales->addWidget(men);
    scales->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mProgressBar1);
    layout->addLayout(scales);
    layout->addWidget(mMemo1);
    resize(560, 300);
}

void TFormSalt::refresh()
{
    const velmora::SaltView v =
        velmora::saltView(mSession.chartView().scope(), mSession.calculation(), mSession.totals());
    mProgressBar1->setValue(v.barValue);
    const QString note = v.noteLines.join(QLatin1Char('\n'));
    // setPlainText rebuilds the document and loses the scroll position and any selection, so it
    // runs only when the joined text differs.
    if (mMemo1->toPlainText() != note)
        mMemo1->setPlainText(note);
}
