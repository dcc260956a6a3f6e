#pragma once

#include "nutrients/registerwindow.h"

// The commercial product register row by row, opened for changes by the editing lock's fixed
// password, with a standing note on the quality of its data.
class TFormDabas : public RegisterGridWindow
{
    Q_OBJECT
public:
    TFormDabas(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);
};
