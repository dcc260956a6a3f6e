#pragma once

#include "app/textwindow.h"

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// The window "VeckoAktiviteter" of the menu item "Aktiviteter detaljerat": it has no content.
class TFormVeckoAktiv : public TextWindow
{
    Q_OBJECT
public:
    // Builds the empty window hidden.
    TFormVeckoAktiv(velmora::Session& session, velmora::Prompter& prompter,
                    QWidget* parent = nullptr);
};
