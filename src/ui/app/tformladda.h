#pragma once

#include <QWidget>

// The loading window shown while the program reads its registers at start.
class TFormLadda : public QWidget
{
    Q_OBJECT
public:
    explicit TFormLadda(QWidget* parent = nullptr);
};
