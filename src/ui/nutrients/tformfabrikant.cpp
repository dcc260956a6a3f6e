/*
 * Manufacturer register grid window that adds nothing to its base and only applies its design
 * texts.
 */
#include "nutrients/tformfabrikant.h"

TFormFabrikant::TFormFabrikant(velmora::Session& session, velmora::Prompter& prompter,
                               QWidget* parent)
    : RegisterGridWindow(velmora::RegisterWindow::Manufacturer, QStringLiteral("FormFabrikant"),
                         session, prompter, parent)
{
    applyDesignTexts();
}
