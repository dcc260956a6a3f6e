/*
 * Holds the 32 advice texts as lists of lines and converts between them and tagged file lines.
 * fromLines and fromFile parse the tags; toLines and save write them back. captions gives the
 * matching labels, eight nutrients times four levels, in the same order as the text numbers.
 */
#include "app/advicetexts.h"

#include "base/prompter.h"
#include "base/textfile.h"

namespace velmora {

QStringList AdviceTexts::captions()
{
    const char* const nutrients[] = {"Energi", "Protein", "Fett", "Kolh",
                                     "Fiber",  "C",       "Järn", "Kalc"};
    QStringList out;
    // Each nutrient yields four captions in level order, so texts 4n+1 to 4n+4 belong to nutrient
    // n. For example, "Protein" gives "Protein mkt lågt", "Protein lågt", "Protein bra", "Protein
    // högt".
    for (int n = 0; n < 8; ++n) {
        const QString name = QString::fromUtf8(nutrients[n]);
        // Energy is "låg", the others "lågt".
        const QString t = n == 0 ? QString() : QStringLiteral("t");
        out << name + QStringLiteral(" mkt låg") + t << name + QStringLiteral(" låg") + t
            << name + QStringLiteral(" bra") << name + QStringLiteral(" hög") + t;
    }
    return out;
}

// kCount empty lists, so text(k) and setText(k) are valid for every k from 1 to 32 before any file
// is read.
AdviceTexts::AdviceTexts() : mTexts(kCount) {}

AdviceTexts AdviceTexts::fromLines(const QStringList& lines)
{
    AdviceTexts a;
    // Each text makes its own pass over all lines. A text's lines therefore keep their file order
    // even when they are interleaved with other texts' lines.
    for (int k = 1; k <= kCount; ++k) {
        const QString tag = QStringLiteral("M%1 ").arg(k);
        for (const QString& line : lines)
            if (line.startsWith(tag))
                a.mTexts[k - 1] << line.mid(tag.size());
    }
    return a;
}

AdviceTexts AdviceTexts::fromFile(const QString& path)
{
    const std::optional<QStringList> lines = readTextLines(path);
    return lines ? fromLines(*lines) : AdviceTexts();
}

QStringList AdviceTexts::toLines() const
{
    QStringList out;
    for (int k = 1; k <= kCount; ++k) {
        // The lines are copied, so trimming trailing empty lines does not change the stored text.
        QStringList lines = mTexts[k - 1];
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (const QString& line : lines)
            out << QStringLiteral("M%1 ").arg(k) + line;
    }
    return out;
}

bool AdviceTexts::save(const QString& path, Prompter& prompter) const
{
    if (writeTextLines(path, toLines()))
        return true;
    // save is const, so a failed write leaves the texts in memory as they were.
    prompter.inform(QStringLiteral("Kan ej spara tips-texterna"));
    return false;
}

} // namespace velmora
