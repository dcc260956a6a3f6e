#pragma once

#include "base/prompter.h"

class QWidget;

// Answers the questions of core operations with the platform's message boxes, input boxes and
// file dialogs, parented to a window.
class DialogPrompter : public velmora::Prompter
{
public:
    explicit DialogPrompter(QWidget* parent = nullptr) : mParent(parent) {}

    void inform(const QString& text) override;
    bool askYesNo(const QString& question) override;
    Answer askYesNoCancel(const QString& question) override;
    std::optional<QString> askText(const QString& caption, const QString& label,
                                   const QString& initial) override;
    QString chooseOpenFile(const QString& title, const QString& directory,
                           const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& directory,
                           const QString& filter) override;

private:
    QWidget* mParent;
};
