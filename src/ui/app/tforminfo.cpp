/*
 * Keeps the calculation's notes memo and the session's stored info text in step in both
 * directions. Typing in the memo writes its lines to the session's files. Recalculation, clearing
 * and showing the window copy the stored lines back into the memo, and mFilling stops that
 * copy-back from being taken as a new edit.
 */
#include "app/tforminfo.h"

#include "app/session.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// An empty memo gives no lines rather than one empty line, so an empty note compares equal to an
// empty stored list.
QStringList linesOf(const QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

TFormInfo::TFormInfo(velmora::Session& session, QWidget* parent)
    : TextWindow(QStringLiteral("FormInfo"), parent), mSession(session),
      mMemoInfo(new QPlainTextEdit(this))
{
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    mMemoInfo->setObjectName(QStringLiteral("MemoInfo"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(mMemoInfo, 1);
    applyDesignTexts();
    resize(520, 360);

    connect(mMemoInfo, &QPlainTextEdit::textChanged, this, [this] {
        // Changes made while showInfoText fills the memo are skipped, so loading the notes is not
        // written back as an edit.
        if (!mFilling)
            mSession.files().editInfoText(linesOf(mMemoInfo));
    });
    // Opening a calculation recalculates, New clears: the notes follow the calculation.
    connect(&mSession, &velmora::Session::recalculated, this, &TFormInfo::showInfoText);
    connect(&mSession, &velmora::Session::calculationCleared, this, &TFormInfo::showInfoText);
}

void TFormInfo::showInfoText()
{
    const QStringList lines = mSession.files().infoText();
    // An equal text is left untouched, because setPlainText would reset the cursor and undo
    // history while the user is typing.
    if (lines == linesOf(mMemoInfo))
        return;
    mFilling = true;
    mMemoInfo->setPlainText(lines.join(QLatin1Char('\n')));
    mFilling = false;
}

void TFormInfo::showEvent(QShowEvent* event)
{
    showInfoText();
    TextWindow::showEvent(event);
}
