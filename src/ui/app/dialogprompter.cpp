#include "app/dialogprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

QString boxTitle()
{
    return QApplication::applicationName();
}

} // namespace

void DialogPrompter::inform(const QString& text)
{
    QMessageBox::information(mParent, boxTitle(), text);
}

bool DialogPrompter::askYesNo(const QString& question)
{
    return QMessageBox::question(mParent, boxTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

velmora::Prompter::Answer DialogPrompter::askYesNoCancel(const QString& question)
{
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
    return QFileDialog::getOpenFileName(mParent, title, directory, filter);
}

QString DialogPrompter::chooseSaveFile(const QString& title, const QString& directory,
                                       const QString& filter)
{
    QFileDialog dialog(mParent, title, directory, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without the extension gets it before the dialog asks about overwriting, so
    // the question is about the file that will be written.
    static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch found = extension.match(filter);
    if (found.hasMatch())
        dialog.setDefaultSuffix(found.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
