#pragma once

#include "app/textwindow.h"

// Windows of the start-up order that have no work of their own: created hidden like every other
// window, so the order and the names stay complete, and never shown.

// The tips window.
class TFormTips : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormTips(QWidget* parent = nullptr) : TextWindow(QStringLiteral("FormTips"), parent)
    {
    }
};

// The advanced mail window: mail is sent from the user's own mail program.
class TFormMailAvancerat : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormMailAvancerat(QWidget* parent = nullptr)
        : TextWindow(QStringLiteral("FormMailAvancerat"), parent)
    {
    }
};

// The losses window.
class TformForluster : public TextWindow
{
    Q_OBJECT
public:
    explicit TformForluster(QWidget* parent = nullptr)
        : TextWindow(QStringLiteral("formForluster"), parent)
    {
    }
};

// The quick-search window: the main window's search types ahead by itself.
class TFormSnabbSok : public TextWindow
{
    Q_OBJECT
public:
    explicit TFormSnabbSok(QWidget* parent = nullptr)
        : TextWindow(QStringLiteral("FormSnabbSok"), parent)
    {
    }
};
