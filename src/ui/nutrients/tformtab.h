#pragma once

#include "nutrients/registerwindow.h"

// The national table row by row ("Näring per 100 gram"): opened for changes after a
// confirmation, searched alphabetically, and the source of foods copied into the own register.
class TFormTab : public RegisterGridWindow
{
    Q_OBJECT
public:
    TFormTab(velmora::Session& session, velmora::Prompter& prompter, QWidget* parent = nullptr);

public Q_SLOTS:
    // "Kopiera livsmedel till Egna-tabellen": the current food into the own register.
    void Button2Click();
    // "Alfasökning": alphabetical order, then the first food not before a word asked for.
    void Button3Click();
};
