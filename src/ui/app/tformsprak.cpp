/*
 * Lets the user pick one of four languages and hands the choice to the main window. Each time the
 * window is shown, it selects the session's current language. OK turns the 0-based item into the
 * 1-based language number and calls TForm1::switchLanguage, hiding the window only when the switch
 * went through.
 */
#include "app/tformsprak.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "app/tform1.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormSprak::TFormSprak(velmora::Session& session, TForm1& mainWindow, QWidget* parent)
    : TextWindow(QStringLiteral("FormSprak"), parent), mSession(session), mMain(mainWindow),
      mChoice(new RadioGroup(this))
{
    mChoice->setObjectName(QStringLiteral("RadioGroupSprak"));
    mChoice->setItems({QStringLiteral("Svenska"), QStringLiteral("English"),
                       QStringLiteral("Dansk"), QStringLiteral("Norsk")});
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mChoice);
    layout->addLayout(buttons);
    applyDesignTexts();
    connect(ok, &QPushButton::clicked, this, &TFormSprak::ButtonOKClick);
}

void TFormSprak::showEvent(QShowEvent* event)
{
    // Language numbers start at 1 and items at 0, so language 3 selects the third item, Dansk.
    mChoice->setItemIndex(mSession.languageNumber() - 1);
    TextWindow::showEvent(event);
}

void TFormSprak::ButtonOKClick()
{
    const int chosen = mChoice->itemIndex();
    // With no item chosen, OK does nothing and the window stays open.
    if (chosen < 0)
        return;
    // Items in language number order: 1 svenska, 2 engelska, 3 danska, 4 norska.
    if (mMain.switchLanguage(chosen + 1))
        hide();
}
