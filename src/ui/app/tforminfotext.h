#pragma once

#include "app/advicetexts.h"
#include "app/textwindow.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The editor of the 32 food-advice texts of info.txt: one caption per nutrient and level, the
// chosen text in a memo, "Spara infotexter" writing the file.
class TFormInfotext : public TextWindow
{
    Q_OBJECT
public:
    // Builds the window hidden with the texts of info.txt in the working directory.
    TFormInfotext(velmora::Session& session, velmora::Prompter& prompter,
                  QWidget* parent = nullptr);

    // The memo of text k, 1..32.
    QPlainTextEdit* memo(int k) const { return mMemos.value(k - 1); }
    // The number of the text shown, 1..32.
    int chosenText() const;

public Q_SLOTS:
    // Shows the memo of the chosen text (0-based item).
    void RadioGroup1Click(int item);
    // "Spara infotexter".
    void Button1Click();

private:
    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QGroupBox* mRadioGroup1;
    QButtonGroup* mChoice;
    QList<QPlainTextEdit*> mMemos;
};
