#pragma once

#include "app/textwindow.h"

class RadioGroup;
class TForm1;

namespace velmora {
class Session;
}

// A small language chooser: the four languages, OK switching the program to the chosen one as
// the "Language" menu does.
class TFormSprak : public TextWindow
{
    Q_OBJECT
public:
    TFormSprak(velmora::Session& session, TForm1& mainWindow, QWidget* parent = nullptr);

    // The choice of languages.
    RadioGroup* choice() const { return mChoice; }

public Q_SLOTS:
    // OK: switches to the chosen language and hides.
    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    velmora::Session& mSession;
    TForm1& mMain;
    RadioGroup* mChoice;
};
