#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

class Prompter;

// The 32 food-advice texts of info.txt, one per nutrient and intake level, each one or more
// lines. In the file every line carries the tag "M", the text's number and a blank.
class AdviceTexts
{
public:
    static constexpr int kCount = 32;

    // The captions of the 32 texts in order ("Energi mkt låg" ... "Kalc högt").
    static QStringList captions();

    AdviceTexts();

    // Reads the texts from the lines of a file: a line starting with "M" + k + " " goes to text
    // k (so "M1 " never feeds text 10); lines with any other start are ignored.
    static AdviceTexts fromLines(const QStringList& lines);
    // Reads info.txt; a missing or unreadable file gives 32 empty texts.
    static AdviceTexts fromFile(const QString& path);

    // The file lines: each text's lines tagged, text 1 first. Empty lines between a text's lines
    // are kept, since the tag alone reads back as an empty line; empty lines at a text's end are
    // dropped.
    QStringList toLines() const;

    // "Spara infotexter": writes info.txt, replacing it; "Kan ej spara tips-texterna" when that
    // fails, the texts staying as they are.
    bool save(const QString& path, Prompter& prompter) const;

    // The lines of text k, 1..32.
    const QStringList& text(int k) const { return mTexts[k - 1]; }
    // Replaces the lines of text k, 1..32.
    void setText(int k, const QStringList& lines) { mTexts[k - 1] = lines; }

private:
    QList<QStringList> mTexts;
};

// The file of the advice texts in the working directory.
inline QString adviceTextFileName()
{
    return QStringLiteral("info.txt");
}

} // namespace velmora
