#pragma once

#include <QAbstractButton>
#include <QTest>

// Clicks a button where a user would: check boxes and radio buttons only take clicks on their
// indicator and text, which the middle of a wide box may miss.
inline void clickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}
