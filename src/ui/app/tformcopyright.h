#pragma once

#include "app/textwindow.h"

class QPlainTextEdit;

namespace velmora {
class Session;
}

// The sources window: the program's version and the source of every food register, read-only.
class TFormCopyright : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormCopyright(velmora::Session& session, QWidget* parent = nullptr);

    // The text shown.
    QPlainTextEdit* memo() const { return mMemo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::Session& mSession;
    QPlainTextEdit* mMemo;
};
