#pragma once

#include "nutrients/registerwindow.h"

// The manufacturer register row by row ("Fabrikanter, näring per 100g"), opened for changes
// after a confirmation.
class TFormFabrikant : public RegisterGridWindow
{
    Q_OBJECT
public:
    TFormFabrikant(velmora::Session& session, velmora::Prompter& prompter,
                   QWidget* parent = nullptr);
};
