/*
 * Builds the fixed-size splash window shown while loading. It stays on top of other windows and
 * fills a pale background behind a column of centred labels: the program name in a large bold
 * font, the version with the build date, a loading line and the source of the food data. This code
 * sets these texts only once, when the window is built.
 */
#include "app/tformladda.h"

#include <QLabel>
#include <QVBoxLayout>

TFormLadda::TFormLadda(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormLadda"));
    setWindowTitle(QStringLiteral("Loading"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xf2));
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(6);

    auto* name = new QLabel(QStringLiteral("Velmora"), this);
    name->setObjectName(QStringLiteral("LabelNamn"));
    QFont big = name->font();
    // The name's font size is doubled and raised by four points, so a 9 pt font becomes 22 pt.
    big.setPointSize(big.pointSize() * 2 + 4);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(QStringLiteral("Version %1, %2")
                                   .arg(QStringLiteral(VELMORA_VERSION), QStringLiteral(__DATE__)),
                               this);
    version->setObjectName(QStringLiteral("LabelVersion"));
    version->setAlignment(Qt::AlignCenter);

    auto* loading = new QLabel(QStringLiteral("Loading"), this);
    loading->setObjectName(QStringLiteral("LabelLoading"));
    loading->setAlignment(Qt::AlignCenter);

    auto* source =
        new QLabel(QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"), this);
    source->setObjectName(QStringLiteral("LabelKalla"));
    source->setAlignment(Qt::AlignCenter);

    layout->addWidget(name);
    layout->addWidget(version);
    layout->addSpacing(12);
    layout->addWidget(loading);
    layout->addSpacing(12);
    layout->addWidget(source);
    // The window takes the labels' size hint but is never smaller than 420 by 220, and the fixed
    // size keeps the user from resizing it.
    setFixedSize(sizeHint().expandedTo(QSize(420, 220)));
}
