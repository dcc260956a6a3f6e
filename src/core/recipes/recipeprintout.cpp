#include "recipes/recipeprintout.h"

#include "base/numbers.h"

namespace velmora {

namespace {

QString printedName(const QString& name)
{
    QString out = name.left(80);
    for (const QString& mark : {QStringLiteral("/Dk"), QStringLiteral("/No")}) {
        const qsizetype at = out.indexOf(mark);
        if (at >= 0)
            out = out.left(at);
    }
    return out;
}

QString whole(double value)
{
    return formatFixed(value, 0);
}

} // namespace

double recipeScale(const QString& basePortions, const QString& wantedPortions)
{
    double base = readNumber(basePortions);
    if (base < 0.001)
        base = 1.0;
    double wanted = readNumber(wantedPortions);
    if (wanted < 0.01)
        wanted = base;
    const double f = wanted / base;
    return f < 0.0001 ? 1.0 : f;
}

QString householdAmountText(double amount, const QString& unit, bool danish)
{
    QString u = unit;
    double a = amount;
    if (u == QLatin1String("tsk") && a > 2.9) {
        u = danish ? QStringLiteral("spsk") : QStringLiteral("msk");
        a /= 3.0;
    }
    if (u == QLatin1String("spsk") && a > 2.9) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    if (u == QLatin1String("msk") && a > 2.9) {
        u = QStringLiteral("dl");
        a /= 6.667;
    }
    if (u == QLatin1String("dl") && a > 9.9) {
        u = QStringLiteral("l");
        a /= 10.0;
    }
    return rightAlign(formatFixed(a, 2), 5) + QLatin1Char(' ') + u;
}

QString printedWeightText(double grams, bool trailingBlank)
{
    const QString tail = trailingBlank ? QStringLiteral(" ") : QString();
    if (grams >= 999.0)
        return formatFixed(grams / 1000.0, 2) + QStringLiteral(" kg") + tail;
    return whole(grams) + QStringLiteral(" g") + tail;
}

std::vector<RecipePrintLine> recipePrintLines(const RecipePrintInput& input)
{
    const double f = recipeScale(input.basePortions, input.wantedPortions);
    std::vector<RecipePrintLine> lines;
    double total = 0.0;
    for (const RecipeGridRow& row : input.rows) {
        if (row.name.isEmpty())
            continue;
        RecipePrintLine line;
        line.food = printedName(row.name);
        const double g = readNumber(row.grams) * f;
        if (g >= 0.00001) {
            if (!row.unit.isEmpty() && row.unit != QLatin1String("port"))
                line.amount =
                    householdAmountText(readNumber(row.amount) * f, row.unit, input.danish);
            line.weight = printedWeightText(g, true);
        }
        total += g;
        lines.push_back(line);
    }
    lines.push_back({});
    lines.push_back({input.weightText, QString(),
                     total < 0.0001 ? QString() : printedWeightText(total, false)});
    lines.push_back(
        {input.perPortionText + QStringLiteral("  ") + input.gramsPerPortion + QStringLiteral(" g"),
         {},
         {}});
    lines.push_back({});
    lines.push_back({});
    lines.push_back({input.methodText, {}, {}});
    for (const QString& text : input.method)
        lines.push_back({text, {}, {}});
    lines.push_back({});

    double base = readNumber(input.basePortions);
    if (base < 0.001)
        base = 1.0;
    const NutrientValues& s = input.mealSum;
    lines.push_back({input.nutritionText + QStringLiteral("  kJ ") +
                         whole(s[slot::kEnergyKj] / base) + QStringLiteral("  kcal ") +
                         whole(s[slot::kEnergyKcal] / base) + QStringLiteral("  Prot ") +
                         whole(s[slot::kProtein] / base) + QStringLiteral("g  Fett ") +
                         whole(s[slot::kFat] / base) + QStringLiteral("g  Kolh ") +
                         whole(s[slot::kCarbohydrate] / base) + QStringLiteral("g"),
                     {},
                     {}});
    lines.push_back({input.energyText + QStringLiteral("         Prot ") +
                         whole(input.shares.protein) + QStringLiteral("%     Fett ") +
                         whole(input.shares.fat) + QStringLiteral("%     Kolh ") +
                         whole(input.shares.carbohydrate) + QStringLiteral("%"),
                     {},
                     {}});
    lines.push_back({});
    lines.push_back({input.extra, {}, {}});
    return lines;
}

namespace {

// Text for RTF: the control characters escaped, everything outside ASCII as a Unicode escape
// with "?" for readers that do not know it.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray recipePrintoutRtf(const RecipePrintout& printout)
{
    QByteArray out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20\r\n";
    out += "{\\pard\\b\\fs28 " + rtfText(printout.heading) + "\\par}\r\n";
    const QByteArray tabs = "\\tqr\\tx7000\\tqr\\tx9000 ";
    out += "{\\pard\\b" + tabs + "Livsmedel\\tab\\tab " + rtfText(printout.portionsTitle) +
           "\\par}\r\n";
    for (const RecipePrintLine& line : printout.lines)
        out += "{\\pard" + tabs + rtfText(line.food) + "\\tab " + rtfText(line.amount) + "\\tab " +
               rtfText(line.weight) + "\\par}\r\n";
    out += "}\r\n";
    return out;
}

} // namespace velmora
