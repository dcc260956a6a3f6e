#include "app/tform1.h"

#include "app/session.h"

#include <QMenuBar>
#include <QScreen>

TForm1::TForm1(velmora::Session& session, QWidget* parent) : QMainWindow(parent), mSession(session)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora"));
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    buildMenus();
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelMain"));
    setCentralWidget(central);
    resize(829, 565 + menuBar()->sizeHint().height());
    connect(&mSession, &velmora::Session::recalculated, this, &TForm1::showCaption);
    showCaption();
}

void TForm1::showCaption()
{
    setWindowTitle(mSession.caption());
}

QAction* TForm1::menuAction(const QString& componentName) const
{
    return findChild<QAction*>(componentName);
}

QMenu* TForm1::addMenu(const QString& componentName, const QString& caption)
{
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(componentName + QStringLiteral("Menu"));
    menu->menuAction()->setObjectName(componentName);
    return menu;
}

QAction* TForm1::addItem(QMenu* menu, const QString& componentName, const QString& caption,
                         bool visible)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(componentName);
    action->setVisible(visible);
    return action;
}

QAction* TForm1::addTopLevelItem(const QString& componentName, const QString& caption)
{
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(componentName);
    return action;
}

void TForm1::buildMenus()
{
    QMenu* arkiv = addMenu(QStringLiteral("Arkiv1"), QStringLiteral("Arkiv"));
    addItem(arkiv, QStringLiteral("Nyberkning1"), QStringLiteral("Ny beräkning"));
    addItem(arkiv, QStringLiteral("Hmtaberkning1"), QStringLiteral("Hämta beräkning"));
    addItem(arkiv, QStringLiteral("SparaBerkning1"), QStringLiteral("Spara Beräkning"));
    addItem(arkiv, QStringLiteral("senaste1"), QStringLiteral("Tidigare beräkningar"));
    addItem(arkiv, QStringLiteral("Mailaberkning1"), QStringLiteral("Maila beräkning"));
    addItem(arkiv, QStringLiteral("Utskrift1"), QStringLiteral("Utskrift"), false);
    addItem(arkiv, QStringLiteral("Utskrift21"), QStringLiteral("Utskrift"));
    addItem(arkiv, QStringLiteral("Utskriftrecept1"), QStringLiteral("Utskrift recept"), false);
    addItem(arkiv, QStringLiteral("Utskrifttillstatistikfil1"),
            QStringLiteral("Utskrift till statistikfil"));
    addItem(arkiv, QStringLiteral("Extrainfo1"), QStringLiteral("Info om denna beräkning"));
    addItem(arkiv, QStringLiteral("Recept1"), QStringLiteral("Recept"), false);
    addItem(arkiv, QStringLiteral("Hmtaettrecepttilldennamltid1"),
            QStringLiteral("Hämta ett recept till denna måltid"), false);
    addItem(arkiv, QStringLiteral("Lgguppettreceptiartikelregistret1"),
            QStringLiteral("Lägg upp recept i artikelregistret"));
    addItem(arkiv, QStringLiteral("Divideranerettrecept1"), QStringLiteral("Dividera ner ett recept"));
    addItem(arkiv, QStringLiteral("Instllningar1"), QStringLiteral("Inställningar"));
    addItem(arkiv, QStringLiteral("Radera"), QStringLiteral("Radera beräkningar"));
    addItem(arkiv, QStringLiteral("namnsoek"), QStringLiteral("Sök på namn"), false);
    addItem(arkiv, QStringLiteral("ketogen"), QStringLiteral("Ketogen kost"), false);
    addItem(arkiv, QStringLiteral("Kostunderskningar1"), QStringLiteral("Kostundersökningar"), false);

    QMenu* redigera = addMenu(QStringLiteral("Redigera1"), QStringLiteral("Redigera"));
    addItem(redigera, QStringLiteral("Kopieradennamltid2"), QStringLiteral("Kopiera denna måltid"));
    addItem(redigera, QStringLiteral("Klistraindennamltid1"), QStringLiteral("Klistra in måltid"));
    addItem(redigera, QStringLiteral("Kopieradag1"), QStringLiteral("Kopiera dag"));
    addItem(redigera, QStringLiteral("klistraindag"), QStringLiteral("Klistra in dag"));

    addTopLevelItem(QStringLiteral("Kokbok2"), QStringLiteral("Kokbok"));

    QMenu* normer = addMenu(QStringLiteral("Vemrdu1"), QStringLiteral("Normer"));
    addItem(normer, QStringLiteral("Standardnormer1"), QStringLiteral("Standardnormer, SNR"));
    addItem(normer, QStringLiteral("Aktiviteter1"), QStringLiteral("Aktiviteter"));
    addItem(normer, QStringLiteral("veckoaktiviteter"), QStringLiteral("Aktiviteter detaljerat"), false);
    addItem(normer, QStringLiteral("Angesjlvnskadenergifrbrukning1"),
            QStringLiteral("Ange själv önskad energiförbrukning"));
    addItem(normer, QStringLiteral("HarrisBenedikt1"),
            QStringLiteral("Harris Benedict energy estimation"));
    addItem(normer, QStringLiteral("Personlignorm1"), QStringLiteral("Personlig norm, BMI"));
    addItem(normer, QStringLiteral("Perkgkroppsvikt1"), QStringLiteral("Per kg kroppsvikt"));
    addItem(normer, QStringLiteral("Ketogenkost1"), QStringLiteral("Ketogen kost"), false);

    addTopLevelItem(QStringLiteral("Vljnringsmnen1"), QStringLiteral("Välj näringsämnen"));
    addTopLevelItem(QStringLiteral("Nringstoppen1"), QStringLiteral("Näringstoppen"));

    QMenu* reg = addMenu(QStringLiteral("Livsmedelstabell1"), QStringLiteral("Register"));
    addItem(reg, QStringLiteral("Livsmedelsverket1"), QStringLiteral("Nationella databaser"));
    addItem(reg, QStringLiteral("Fabrikanter1"), QStringLiteral("Duzuvuvs företag"));
    addItem(reg, QStringLiteral("Egna1"), QStringLiteral("Egna"));
    addItem(reg, QStringLiteral("Dabas1"), QStringLiteral("Dabas - livsmedelsföretag"));
    addItem(reg, QStringLiteral("Receptregister1"), QStringLiteral("Recept egna"), false);
    addItem(reg, QStringLiteral("Receptregister2"), QStringLiteral("Recept allmänna"), false);

    QMenu* lang = addMenu(QStringLiteral("Vljsprk1"), QStringLiteral("Language"));
    addItem(lang, QStringLiteral("Svenska1"), QStringLiteral("Svenska"));
    addItem(lang, QStringLiteral("Danska1"), QStringLiteral("Dansk"));
    addItem(lang, QStringLiteral("Norska1"), QStringLiteral("Norsk"));
    addItem(lang, QStringLiteral("Engelska1"), QStringLiteral("English"));

    addTopLevelItem(QStringLiteral("wwwInfo"), QStringLiteral("wwwInfo"));
    addTopLevelItem(QStringLiteral("Hjlp1"), QStringLiteral("Hjälp"));
    addTopLevelItem(QStringLiteral("Copyright1"), QStringLiteral("Copyright"));
}
