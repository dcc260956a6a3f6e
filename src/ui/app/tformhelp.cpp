/*
 * Shows the program's manual inside a text browser window. showManual builds a local-file URL for
 * the manual in the session's working directory, adds the wanted part as its fragment, loads it
 * and brings the window forward. The close button only hides, so the same window is reused for
 * later calls.
 */
#include "app/tformhelp.h"

#include "app/helppages.h"
#include "app/session.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TFormHelp::TFormHelp(velmora::Session& session, QWidget* parent)
    : TextWindow(QStringLiteral("FormHelp"), parent), mSession(session),
      mBrowser(new QTextBrowser(this))
{
    mBrowser->setObjectName(QStringLiteral("BrowserHelp"));
    // Links within the manual are followed here; web links go to the browser.
    mBrowser->setOpenExternalLinks(true);
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("ButtonOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mBrowser, 1);
    layout->addLayout(buttons);
    applyDesignTexts();
    resize(760, 620);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

void TFormHelp::showManual(const QString& fragment)
{
    QUrl page = QUrl::fromLocalFile(mSession.workingFile(velmora::helpManualFileName()));
    // An empty fragment leaves the URL without an anchor, so the page opens at its beginning.
    if (!fragment.isEmpty())
        page.setFragment(fragment);
    mBrowser->setSource(page);
    // show, raise and activateWindow together bring a window that is already open but covered to
    // the front with the focus.
    show();
    raise();
    activateWindow();
}
