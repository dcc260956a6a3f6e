#pragma once

#include "nutrients/registerwindow.h"

class QPushButton;

// The own register row by row ("Egna livsmedel, näring per 100g"): opened for changes by the
// editing lock; "Klar" puts the register's foods into the food search.
class TFormEgna : public RegisterGridWindow
{
    Q_OBJECT
public:
    TFormEgna(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

public Q_SLOTS:
    // "Klar": stores the current row and rebuilds the own foods of the food index.
    void ButtonKlarClick();
    // "End of table": the last row.
    void ButtonSlutetClick();

protected:
    void unlocked() override;

private:
    QPushButton* mKlar;
};
