#pragma once

#include "app/textwindow.h"

class QPlainTextEdit;

namespace velmora {
class Session;
}

// The calculation's own notes ("Info"): whatever is typed belongs to the calculation, is saved
// and opened with it, and marks it changed.
class TFormInfo : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormInfo(velmora::Session& session, QWidget* parent = nullptr);

    // The memo of the notes.
    QPlainTextEdit* memo() const { return mMemoInfo; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showInfoText();

    velmora::Session& mSession;
    QPlainTextEdit* mMemoInfo;
    bool mFilling = false;
};
