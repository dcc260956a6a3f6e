/*
 * Defines the fixed list of main-window controls that the first field of a language-table line
 * refers to, numbered 1 to 71 with 27 absent. parseLanguageTable turns the file's lines, after the
 * first, into numbered entries with one text per language. It stops at the first line whose first
 * field is not a whole number. captionsForLanguage then folds those entries into one caption per
 * control for a chosen language. readLanguageTable wraps the parse and turns a file that cannot be
 * opened into an error with no lines.
 */
#include "languages/languagetable.h"

#include "base/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace velmora {

const QList<LanguageControl>& languageControls()
{
    // Built once, on the first call, from the rows below. Some components appear under two
    // numbers: SpeedButton5, 6, 8 and 9 as 5/51, 6/52, 8/53 and 9/54.
    static const QList<LanguageControl> controls = [] {
        const struct
        {
            int number;
            const char* component;
            const char* caption;
        } rows[] = {
            {1, "SpeedButton1", "Frukost"},
            {2, "SpeedButton2", "Lunch"},
            {3, "SpeedButton3", "Middag"},
            {4, "SpeedButton4", "Mm1"},
            {5, "SpeedButton5", "Staplar"},
            {6, "SpeedButton6", "Energicirklar"},
            {7, "SpeedButton7", "Sockercirklar"},
            {8, "SpeedButton8", "Saknade värden"},
            {9, "SpeedButton9", "Måltid"},
            {10, "Arkiv1", "Arkiv"},
            {11, "Redigera1", "Redigera"},
            {12, "Vemrdu1", "Normer"},
            {13, "Vljnringsmnen1", "Välj näringsämnen"},
            {14, "Nringstoppen1", "Näringstoppen"},
            {15, "Livsmedelstabell1", "Register"},
            {16, "Vljsprk1", "Language"},
            {17, "wwwInfo", "wwwInfo"},
            {18, "Hjlp1", "Hjälp"},
            {19, "Copyright1", "Copyright"},
            {20, "Nyberkning1", "Ny beräkning"},
            {21, "Hmtaberkning1", "Hämta beräkning"},
            {22, "SparaBerkning1", "Spara Beräkning"},
            {23, "senaste1", "Tidigare beräkningar"},
            {24, "Mailaberkning1", "Maila beräkning"},
            {25, "Utskrift21", "Utskrift"},
            {26, "Utskriftrecept1", "Utskrift recept"},
            {28, "Utskrifttillstatistikfil1", "Utskrift till statistikfil"},
            {29, "Extrainfo1", "Info om denna beräkning"},
            {30, "Recept1", "Recept"},
            {31, "Lgguppettreceptiartikelregistret1", "Lägg upp recept i artikelregistret"},
            {32, "Divideranerettrecept1", "Dividera ner ett recept"},
            {33, "Instllningar1", "Inställningar"},
            {34, "Radera", "Radera beräkningar"},
            {35, "Kopieradennamltid2", "Kopiera denna måltid"},
            {36, "Klistraindennamltid1", "Klistra in måltid"},
            {37, "Standardnormer1", "Standardnormer, SNR"},
            {38, "Aktiviteter1", "Aktiviteter"},
            {39, "Angesjlvnskadenergifrbrukning1", "Ange själv önskad energiförbrukning"},
            {40, "Personlignorm1", "Personlig norm, BMI"},
            {41, "Perkgkroppsvikt1", "Per kg kroppsvikt"},
            {42, "Livsmedelsverket1", "Nationella databaser"},
            {43, "Fabrikanter1", "Duzuvuvs företag"},
            {44, "Egna1", "Egna"},
            {45, "Dabas1", "Dabas - livsmedelsföretag"},
            {46, "Receptregister1", "Recept egna"},
            {47, "Receptregister2", "Recept allmänna"},
            {48, "Button6", "Ta bort rad"},
            {49, "ButtonBytAlla", "Byt alla"},
            {50, "ButtonAngra", "Ångra"},
            {51, "SpeedButton5", "Staplar"},
            {52, "SpeedButton6", "Energicirklar"},
            {53, "SpeedButton8", "Saknade värden"},
            {54, "SpeedButton9", "Måltid"},
            {55, "SpeedButton10", "Dag"},
            {56, "SpeedButton11", "Dagar"},
            {57, "CheckBoxSvensk", "Svensk mat"},
            {58, "CheckBoxNorsk", "Norsk mat"},
            {59, "CheckBoxDansk", "Dansk mat"},
            {60, "CheckboxAlkohol", "Räkna med Alkohol"},
            {61, "ButtonFavoriter", "Favoriter"},
            {62, "ButtonSenaste", "Senaste"},
            {63, "ButtonVisaSiffror", "Näringen i siffror"},
            {64, "Button8", "Tidsdiagram"},
            {65, "ButtonFett", "Fettsammansättning"},
            {66, "ButtonNvPerKg", "Per kg kroppsvikt"},
            {67, "ButtonEnergiCirkel", "Livsmedelscirkel"},
            {68, "ButtonGram", "Näring per livsmedel"},
            {69, "ButtonSalt", "Salt"},
            {70, "ButtonNv100g", "Näring per 100g"},
            {71, "Label2", "Visa diagram för"},
        };
        QList<LanguageControl> list;
        for (const auto& row : rows) {
            list.append(
                {row.number, QString::fromLatin1(row.component), QString::fromUtf8(row.caption)});
        }
        return list;
    }();
    return controls;
}

const LanguageControl* languageControl(int number)
{
    // The list is in number order with only 27 missing.
    if (number < 1 || number > kLastControlNumber || number == 27)
        return nullptr;
    // Because 27 is absent, indexes shift by one after it. For example, 26 reads index 25
    // (Utskriftrecept1) and 28 reads index 26 (Utskrifttillstatistikfil1).
    const LanguageControl& control = languageControls()[number < 27 ? number - 1 : number - 2];
    return &control;
}

namespace {

// The control number of a first field: a whole number with optional blanks around it.
std::optional<int> controlNumberOf(const QString& field)
{
    bool ok = false;
    // Base 10 after trimming, so " 12 " gives 12. An empty field, or one like "12a", fails and
    // sets ok to false.
    const int number = field.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

LanguageTable parseLanguageTable(const QByteArray& bytes)
{
    LanguageTable table;
    const QStringList lines = decodeLines(bytes);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int lineNumber = static_cast<int>(i + 1);
        // A stray blank line (an editor's extra line end) must not cost the whole switch.
        if (line.trimmed().isEmpty())
            continue;
        // The split has no quoting, so a ';' inside a text starts a new field. split always
        // returns at least one field, so first() is safe even on a line without ';'.
        const QStringList fields = line.split(QLatin1Char(';'));
        const std::optional<int> number = controlNumberOf(fields.first());
        if (!number) {
            table.error = LanguageTableError{
                lineNumber,
                QStringLiteral("Fel i %1 på rad %2: \"%3\" är inget heltal.")
                    .arg(languageTableFileName(), QString::number(lineNumber), fields.first())};
            // Lines parsed before the bad one stay in table.lines, and every line after it is
            // dropped. The message names the file, the line number and the offending field.
            break;
        }
        LanguageTableLine entry;
        entry.lineNumber = lineNumber;
        entry.controlNumber = *number;
        for (int k = 0; k < kLanguageCount; ++k)
            entry.texts[k] = fields.value(2 + k);
        table.lines.append(entry);
    }
    return table;
}

LanguageTable readLanguageTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LanguageTable table;
        // A file that cannot be opened gets line number 0 and no lines at all, so the switch
        // applies no captions.
        table.error =
            LanguageTableError{0, QStringLiteral("Kan inte läsa %1: %2")
                                      .arg(QFileInfo(path).fileName(), file.errorString())};
        return table;
    }
    return parseLanguageTable(file.readAll());
}

QList<ControlCaption> captionsForLanguage(const LanguageTable& table, const LanguageInfo& language)
{
    QList<ControlCaption> captions;
    // Maps each component to its slot in `captions`, so a component named again reuses its slot.
    QHash<QString, qsizetype> position;
    for (const LanguageTableLine& line : table.lines) {
        const LanguageControl* control = languageControl(line.controlNumber);
        const QString& text = line.text(language);
        // Unknown numbers (27, or numbers out of range) are skipped. So are empty texts, so a
        // blank language field leaves the component's earlier caption in place.
        if (!control || text.isEmpty())
            continue;
        const auto found = position.constFind(control->component);
        if (found != position.constEnd()) {
            captions[*found].caption = text;
        } else {
            position.insert(control->component, captions.size());
            captions.append({control->component, text});
        }
    }
    return captions;
}

} // namespace velmora
