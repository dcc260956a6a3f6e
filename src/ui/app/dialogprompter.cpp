#include "app/dialogprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>

namespace {

QString boxTitle()
{
    return QApplication::applicationName();
}

// A message during start-up would open under the loading window, which stays on top, and the
// program would seem to hang: the loading window steps aside first.
void hideLoadingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            w->hide();
}

} // namespace

void DialogPrompter::inform(const QString& text)
{
    hideLoadingWindow();
    QMessageBox::information(mParent, boxTitle(), text);
}

bool DialogPrompter::askYesNo(const QString& question)
{
    hideLoadingWindow();
    return QMessageBox::question(mParent, boxTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

velmora::Prompter::Answer DialogPrompter::askYesNoCancel(const QString& question)
{
    hideLoadingWindow();
    switch (QMessageBox::question(mParent, boxTitle(), question,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> DialogPrompter::askText(const QString& caption, const QString& label,
                                               const QString& initial)
{
    hideLoadingWindow();
    bool ok = false;
    const QString text =
        QInputDialog::getText(mParent, caption, label, QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString DialogPrompter::chooseOpenFile(const QString& title, const QString& directory,
                                       const QString& filter)
{
    hideLoadingWindow();
    return QFileDialog::getOpenFileName(mParent, title, directory, filter);
}

QString DialogPrompter::chooseSaveFile(const QString& title, const QString& directory,
                                       const QString& filter)
{
    hideLoadingWindow();
    QFileDialog dialog(mParent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // The file written is the typed name with the extension of the kind of file the user chose
    // when it has none, or one of none of the kinds, and a kind's extension typed in other
    // letter case ("kalle.VELM") in the kind's own spelling. The dialog asked about the typed
    // name, so the file that will really be replaced is asked about here.
    static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    QStringList kinds;
    for (const QRegularExpressionMatch& m : extension.globalMatch(filter))
        kinds << m.captured(1);
    const QFileInfo typed(chosen);
    if (kinds.contains(typed.suffix()))
        return chosen;
    QString kind = extension.match(dialog.selectedNameFilter()).captured(1);
    bool typedKind = false;
    for (const QString& k : std::as_const(kinds)) {
        if (k.compare(typed.suffix(), Qt::CaseInsensitive) == 0) {
            kind = k;
            typedKind = true;
        }
    }
    if (kind.isEmpty())
        return chosen;
    const QString written =
        typed.dir().filePath(typed.completeBaseName() + QLatin1Char('.') + kind);
    if (QFileInfo::exists(written) &&
        QMessageBox::question(mParent, boxTitle(),
                              QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                  .arg(QDir::toNativeSeparators(written)),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return {};
    return typed.suffix().isEmpty() || typedKind ? written : chosen;
}
