#include "app/dialogprompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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
    return QFileDialog::getSaveFileName(mParent, title, directory, filter);
}
