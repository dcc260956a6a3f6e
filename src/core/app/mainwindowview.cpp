/*
 * Supplies the fixed texts and control lists of the main window. switchView takes the caption
 * currently on the view toggle button. It returns the new caption, whether the full view is now
 * on, and which controls to show and hide. The other functions return the instruction memo lines,
 * the right-click hint, the bar-chart notice and the per-control hint table.
 */
#include "app/mainwindowview.h"

namespace velmora {

ViewSwitch switchView(const QString& currentCaption)
{
    ViewSwitch v;
    // The button shows the caption of the view it leads to. If it shows the full-view caption, the
    // full view is turned on and the button then offers the simple view. Any other caption, empty
    // included, gives the simple view.
    if (currentCaption == fullViewButtonCaption()) {
        v.fullView = true;
        v.caption = simpleViewButtonCaption();
        v.shown = {"ButtonFavoriter", "ButtonSenaste", "CheckBoxDabas", "ButtonVisaSiffror",
                   "Button8",         "ButtonNvPerKg", "ButtonFett",    "ButtonEnergiCirkel",
                   "ButtonNv100g",    "ButtonSalt",    "Button1",       "Button2",
                   "ButtonProcent",   "SpeedButton8",  "ButtonGram"};
        v.hidden = {"MemoHelp"};
    } else {
        v.fullView = false;
        v.caption = fullViewButtonCaption();
        // The two lists are not mirror images. CheckBoxSnabbSok, ComboBoxFabrikant,
        // ButtonLivsGrupper and ButtonInsulin appear here only as hidden, and ComboBoxSLVgrupp
        // appears only as shown.
        v.hidden = {
            "ButtonFavoriter", "ButtonSenaste",      "CheckBoxSnabbSok", "ComboBoxFabrikant",
            "CheckBoxDabas",   "ButtonVisaSiffror",  "Button8",          "ButtonNvPerKg",
            "ButtonFett",      "ButtonEnergiCirkel", "ButtonNv100g",     "ButtonLivsGrupper",
            "ButtonSalt",      "ButtonInsulin",      "Button1",          "Button2",
            "ButtonProcent",   "SpeedButton8",       "ButtonGram"};
        v.shown = {"ComboBoxSLVgrupp", "MemoHelp"};
    }
    return v;
}

QStringList memoHelpLines()
{
    return {
        QStringLiteral("Instruktioner:"),
        QStringLiteral("Skriv några bokstäver i sökfältet ovan, t.ex. "),
        QStringLiteral("gröt."),
        QStringLiteral("Då visas alla livsmedel som innehåller ordet gröt."),
        QStringLiteral("Dubbelklicka sedan på det livsmedel du vill ha i"),
        QStringLiteral("måltiden."),
        QStringLiteral("När du valt ett livsmedel kan du högerklicka"),
        QStringLiteral("på det och välja enhet, t.ex. port, dl, msk ..."),
        QStringLiteral("Du kan också ändra i antal eller gram följt av"),
        QStringLiteral("Enter."),
    };
}

QString rightClickHintText()
{
    return QStringLiteral("Högerklick på livsmedlet visar olika enheter");
}

QStringList memoStapelLines()
{
    return {
        QStringLiteral("För att få staplar måste du ange hur stor"),
        QStringLiteral("del av dagsbehovet som denna måltid ska ge."),
        QStringLiteral("Det gör du under Arkiv/Inställningar."),
    };
}

const QList<ControlHint>& mainWindowHints()
{
    // A function-local static is built once, on the first call. The returned reference therefore
    // stays valid for the rest of the program, and every call sees the same list.
    static const QList<ControlHint> hints = {
        {"Edit1", QStringLiteral("Skriv sökord här."), true, true},
        {"CheckBoxDabas",
         QStringLiteral("Register med ca 8000 produkter, ofta deklarerade enbart för kcal, kJ, "
                        "prot, fett och kohydrater"),
         true, true},
        {"CheckBoxSnabbSok", QStringLiteral("Söker utan Enter"), true, false},
        {"StringGridMaltid",
         QStringLiteral("Högerklick visar enhetsvikter. Skriv gram, antal eller klockslag+ Enter"),
         false, true},
        {"ListBoxLivs",
         QStringLiteral("Dubbelklicka för att välja livsmedel, höger klick visar näring per 100g"),
         false, true},
        {"ComboBoxFabrikant", QStringLiteral("Artiklar från fabrikanter"), false, true},
        {"ComboBoxSLVgrupp", QStringLiteral("Söker på grupp i Livsmedelsverkets tabell"), false,
         true},
        {"ListBoxVikter", QStringLiteral("Klicka på önskad enhet"), false, true},
        {"SpeedButton8", QStringLiteral("Klicka här för att se vilka näringsämnen som saknas"),
         false, true},
        {"CheckBoxHelp", QString(), false, true},
        {"ButtonSenaste", QStringLiteral("Visa senast använda livsmedel"), false, true},
        {"ButtonEnergiCirkel", QStringLiteral("Visar energifördelningen för valt livsmedel"), false,
         true},
    };
    return hints;
}

} // namespace velmora
