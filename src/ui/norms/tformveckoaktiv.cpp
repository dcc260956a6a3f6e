/*
 * An empty window: only its design texts and a 400 by 300 starting size.
 */
#include "norms/tformveckoaktiv.h"

TFormVeckoAktiv::TFormVeckoAktiv(velmora::Session&, velmora::Prompter&, QWidget* parent)
    : TextWindow(QStringLiteral("FormVeckoAktiv"), parent)
{
    applyDesignTexts();
    resize(400, 300);
}
