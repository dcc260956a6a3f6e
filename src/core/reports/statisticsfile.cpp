/*
 * Builds statistik.skv from every calculation file of a folder. createStatisticsFile lists the
 * files, reads each one into a calculation of its own, recomputes its totals and hands them to
 * StatisticsLines, which turns them into semicolon-separated lines for the chosen statistics type.
 * Each line goes to a StatisticsWriter, which encodes it, gathers it into 64 KiB blocks and writes
 * them to a QSaveFile, so statistik.skv changes only at commit. Files must reach addFile numbered
 * from 0 upward, because number 0 writes the header, and finish must come before commit. The
 * sources type keeps a tally per food name; the tally is reset for each file unless only the
 * summary is wanted.
 */
#include "reports/statisticsfile.h"

#include "app/session.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "calc/totals.h"
#include "files/calculationfile.h"
#include "files/calculationfoodlookup.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <memory>

namespace velmora {

namespace {

constexpr float kCountedEnergy = 0.1f; // kJ a meal or day must exceed to be listed
// Smaller nutrient amounts of a source row, including negative (missing) ones, are tallied as 0.
constexpr float kSmallestAmount = 0.00001f;
constexpr float kSmallestExtra = 0.0001f;
constexpr float kSmallestListedGrams = 0.1f;
// The sources tally matches foods by at most this many leading characters of the name, and keeps
// this many characters of the code.
constexpr int kSourceNameCapacity = 80;
constexpr int kSourceCodeCapacity = 22;
constexpr int kSourceAmountWidth = 8;

// A text field of the file: a ";" inside it would open a column of its own in the
// spreadsheet.
QString field(const QString& text)
{
    QString s = text;
    // For example, "a;b" is written as "a,b".
    s.replace(QLatin1Char(';'), QLatin1Char(','));
    return s;
}

// A nutrient value: a missing (negative) value as 0, otherwise the nutrient's decimals with a
// decimal comma.
QString valueText(float value, int decimals)
{
    // A negative value marks a missing one, so in the file a missing value and a real 0 look the
    // same.
    if (value < 0.0f)
        return QStringLiteral("0");
    return decimalComma(formatFixed(value, decimals));
}

// One of the twelve extra values of the day averages: one decimal, tiny values as 0.
QString extraText(float value)
{
    // Anything below kSmallestExtra, negative values included, is formatted as 0 rather than as a
    // tiny or negative number.
    return decimalComma(formatFixed(value < kSmallestExtra ? 0.0f : value, 1));
}

// One food of the nutrient sources, matched by name.
struct SourceEntry
{
    QString name;
    // The code of the first row seen with this name; later rows with the same name and another
    // code do not change it.
    QString code;
    // Sum of the grams of every row with this name.
    double grams = 0.0;
    // Sum of the nutrient amount of those rows, or of their grams again when the weight is chosen.
    double amount = 0.0;
};

// statistik.skv as it is written: Windows-1252 lines with CR LF into a temporary file beside it,
// in blocks, which replaces the file only at commit().
class StatisticsWriter
{
public:
    explicit StatisticsWriter(const QString& path) : mFile(path) {}

    // QSaveFile writes to a temporary file, so the target is untouched until the commit.
    bool open() { return mFile.open(QIODevice::WriteOnly); }

    StatisticsWriter& operator<<(const QString& line)
    {
        // Lines collect as bytes; once the block reaches kBlockBytes it is written at once, so
        // memory stays bounded however many lines follow.
        mBlock += toWindows1252(line);
        mBlock += "\r\n";
        if (mBlock.size() >= kBlockBytes)
            flush();
        return *this;
    }

    // Writes what is left and replaces statistik.skv; false when any write failed.
    bool commit()
    {
        // The last partial block is written first, so a failure in it also counts.
        flush();
        if (!mOk) {
            // Discards the temporary file, so an earlier statistik.skv stays as it was.
            mFile.cancelWriting();
            return false;
        }
        return commitWhole(mFile);
    }

private:
    // 65 536 bytes; a block can end a little above this, because a whole line is appended before
    // the size check.
    static constexpr qsizetype kBlockBytes = 1 << 16;

    void flush()
    {
        // After the first failed or short write, mOk stays false and later blocks are cleared
        // without being written, so commit reports the failure.
        if (mOk && !mBlock.isEmpty() && mFile.write(mBlock) != mBlock.size())
            mOk = false;
        mBlock.clear();
    }

    QSaveFile mFile;
    QByteArray mBlock;
    bool mOk = true;
};

// Produces the lines of statistik.skv, file by file.
class StatisticsLines
{
public:
    StatisticsLines(const Session& session, const StatisticsRequest& request, bool mealSumsOnly,
                    bool summaryOnly, const QString& folderText, const QString& dateText,
                    StatisticsWriter& out)
        : mLines(out), mType(request.type), mMealSumsOnly(mealSumsOnly), mSummaryOnly(summaryOnly),
          mColumns(session.nutrientColumns()), mTexts(session.mealTexts()), mFolderText(folderText),
          mDateText(dateText)
    {
        // sourceNutrientField gives 0 for the weight and -1 outside the list; only a positive
        // field has a label and decimals to fetch.
        mSourceField = sourceNutrientField(request.sourceIndex);
        if (mSourceField > 0) {
            mSourceLabel = session.catalogue().label(mSourceField);
            mSourceDecimals = session.catalogue().decimals(mSourceField);
        }
    }

    void addFile(int number, const QString& identity, const Calculation& calc, const Totals& totals)
    {
        // number is the count of files already added, so only the first file writes the header.
        if (number == 0)
            header();
        switch (mType) {
        case StatisticsType::Detail:
            detail(field(identity), calc, totals);
            break;
        case StatisticsType::DaySums:
            daySums(field(identity), totals);
            break;
        case StatisticsType::DayAverages:
            dayAverages(field(identity), totals);
            break;
        case StatisticsType::Sources:
            // With per-file lists the tally starts afresh for each file; with the summary it runs
            // over all files and only finish writes it.
            if (!mSummaryOnly) {
                mSources.clear();
                mSourceIndex.clear();
                // Files after the first get only a separator header, since the first got the full
                // header from header().
                if (number > 0)
                    perFileHeader(false);
            }
            collectSources(calc, totals);
            if (!mSummaryOnly)
                sourceLines(field(identity) + QLatin1Char(';'));
            break;
        }
        // Set from number rather than incremented, so the file count is right only when the
        // numbers count up from 0 without gaps.
        mFileCount = number + 1;
    }

    // The lines that follow the last file.
    void finish()
    {
        // A run with no recognised file still gets its header lines.
        if (mFileCount == 0)
            header();
        // The summary is written only now, when mFileCount is known for its title line.
        if (mType == StatisticsType::Sources && mSummaryOnly)
            sourceLines(QString());
    }

private:
    QString labels() const
    {
        QString s;
        // Each label ends with ";", so the header has one column for each value that sums()
        // writes.
        for (const NutrientColumn& c : mColumns)
            s += c.label + QLatin1Char(';');
        return s;
    }

    QString sums(const NutrientValues& values) const
    {
        QString s;
        for (const NutrientColumn& c : mColumns)
            s += valueText(values[c.slot], c.decimals) + QLatin1Char(';');
        return s;
    }

    void header()
    {
        switch (mType) {
        case StatisticsType::Detail:
            mLines << QStringLiteral("Identitet;Dag;Måltid;kod;livsmedel;gram;") + labels();
            break;
        case StatisticsType::DaySums:
            mLines << QStringLiteral("Identitet;DAG;") + labels();
            break;
        case StatisticsType::DayAverages:
            // Twelve extra columns follow the labels, in the same order as the twelve values
            // dayAverages appends.
            mLines << QStringLiteral("Identitet;DAG;") + labels() +
                          QStringLiteral("OMEGA3 g;OMEGA6 g;PROT%;FETT%;KOLH%;SFA%;MUFA%;PUFA%;"
                                         "ALKO%;N3%;N6%;N6/N3;");
            break;
        case StatisticsType::Sources:
            if (!mSummaryOnly)
                perFileHeader(true);
            // The summary's header needs the number of files: it is written at the end.
            break;
        }
    }

    void perFileHeader(bool first)
    {
        if (mSourceField == 0) {
            // With the weight chosen, both value columns are grams and no date line is written.
            mLines << QStringLiteral("filnr;gram;gram;Kod;Livsmedel");
        } else if (first) {
            mLines << QStringLiteral(";;") + mDateText + QStringLiteral(" Mapp ") + mFolderText;
            mLines << QStringLiteral("fil;") + mSourceLabel + QStringLiteral(";gram;Kod;Livsmedel");
        } else {
            mLines << QStringLiteral(" ; ; ;");
        }
    }

    QString mealName(const Calculation& calc, int meal) const
    {
        // Meal 0 takes the whole-day text when the calculation is not day-split.
        if (meal == 0 && !calc.isDaySplit())
            return mTexts.wholeDay;
        return mTexts.mealNames[meal];
    }

    void detail(const QString& identity, const Calculation& calc, const Totals& totals)
    {
        for (int d = 0; d < kDayCount; ++d) {
            const QString day = identity + QLatin1Char(';') + mTexts.dayNames[d] + QLatin1Char(';');
            for (int m = 0; m < kMealCount; ++m) {
                const QString meal = day + mealName(calc, m) + QLatin1Char(';');
                if (!mMealSumsOnly) {
                    // rowLimit is the highest row index to visit, so the loop includes it; rows
                    // not in use are skipped.
                    const int limit = calc.rowLimit(d, m);
                    for (int r = 0; r <= limit; ++r) {
                        const MealRow& row = calc.row(d, m, r);
                        if (!row.isInUse())
                            continue;
                        QString line = meal + field(row.code) + QLatin1Char(';') + field(row.name) +
                                       QLatin1Char(';') + formatFixed(row.grams, 0) +
                                       QLatin1Char(';');
                        for (const NutrientColumn& c : mColumns) {
                            const float v = row.nutrients[c.slot];
                            // The row value is scaled by grams / 100: for example, 12 at 250 g
                            // gives 30. A missing value is passed on as -1, so valueText writes 0.
                            line +=
                                valueText(v < 0.0f ? -1.0f : v * row.grams / 100.0f, c.decimals) +
                                QLatin1Char(';');
                        }
                        mLines << line;
                    }
                }
                const NutrientValues& mealSum = totals.mealSum(d, m);
                // A meal's sum line appears only when its energy exceeds kCountedEnergy, and it is
                // written even when only meal sums are wanted.
                if (mealSum[slot::kEnergyKj] > kCountedEnergy)
                    mLines << meal + QStringLiteral("Maltidsumma;;;") + sums(mealSum);
            }
            // Day sums are left out when only meal sums are wanted.
            if (!mMealSumsOnly && totals.daySums[d][slot::kEnergyKj] > kCountedEnergy)
                mLines << day + QStringLiteral("Dagsumma;;;;") + sums(totals.daySums[d]);
        }
    }

    void daySums(const QString& identity, const Totals& totals)
    {
        // One line per day with counted energy; a calculation without one adds no line.
        for (int d = 0; d < kDayCount; ++d)
            if (totals.daySums[d][slot::kEnergyKj] > kCountedEnergy)
                mLines << identity + QLatin1Char(';') + mTexts.dayNames[d] + QLatin1Char(';') +
                              sums(totals.daySums[d]);
    }

    void dayAverages(const QString& identity, const Totals& totals)
    {
        const NutrientValues& avg = totals.periodAverage;
        const EnergyShares& shares = totals.periodShares;
        const float omega3 =
            avg[slot::kC18_3] + avg[slot::kC20_5] + avg[slot::kC22_5] + avg[slot::kC22_6];
        const float omega6 = avg[slot::kC18_2] + avg[slot::kC20_4];
        // The ratio is 0 when omega-3 is below kSmallestExtra, so a tiny or zero divisor never
        // reaches the division; for example, 2.4 and 0.8 give 3.0.
        const float ratio = omega3 >= kSmallestExtra ? omega6 / omega3 : 0.0f;
        // The empty second column stands in the DAG column of the header.
        QString line = identity + QStringLiteral(";;") + sums(avg);
        for (float extra : {omega3, omega6, shares.protein, shares.fat, shares.carbohydrate,
                            shares.saturated, shares.monoUnsaturated, shares.polyUnsaturated,
                            shares.alcohol, shares.omega3, shares.omega6, ratio})
            line += extraText(extra) + QLatin1Char(';');
        mLines << line;
    }

    void collectSources(const Calculation& calc, const Totals& totals)
    {
        // A slot of -1 makes the tally count grams, both for the weight item and for a field
        // outside the list.
        const int slot = mSourceField > 0 ? slotOfField(mSourceField) : -1;
        for (int d = 0; d < kDayCount; ++d)
            for (int m = 0; m < kMealCount; ++m) {
                // Rows of meals without counted energy are skipped, as they are in the meal sums.
                if (totals.mealSum(d, m)[slot::kEnergyKj] <= kCountedEnergy)
                    continue;
                const int limit = calc.rowLimit(d, m);
                for (int r = 0; r <= limit; ++r) {
                    const MealRow& row = calc.row(d, m, r);
                    if (!row.isInUse())
                        continue;
                    // For example, a value of 8 at 50 g gives 4; a missing (negative) value falls
                    // below kSmallestAmount and is tallied as 0.
                    float amount = slot < 0 ? row.grams : row.nutrients[slot] * 0.01f * row.grams;
                    if (amount < kSmallestAmount)
                        amount = 0.0f;
                    // Rows whose names differ only after the first 80 characters are summed as one
                    // food.
                    const QString name = row.name.left(kSourceNameCapacity);
                    auto known = mSourceIndex.constFind(name);
                    if (known == mSourceIndex.constEnd()) {
                        // The hash holds each name's index into mSources, so the vector keeps the
                        // foods in the order they were first met.
                        known = mSourceIndex.insert(name, int(mSources.size()));
                        mSources.push_back({name, row.code.left(kSourceCodeCapacity)});
                    }
                    SourceEntry& entry = mSources[*known];
                    entry.grams += row.grams;
                    entry.amount += amount;
                }
            }
    }

    void sourceLines(const QString& prefix)
    {
        QStringList lines;
        for (const SourceEntry& e : mSources)
            if (!e.name.isEmpty() && e.grams > kSmallestListedGrams)
                lines << rightAlign(formatFixed(e.amount, mSourceField > 0 ? mSourceDecimals : 0),
                                    kSourceAmountWidth) +
                             QLatin1Char(';') + formatFixed(e.grams, 0) + QLatin1Char(';') +
                             field(e.code) + QLatin1Char(';') + field(e.name);
        // The lines are sorted as text, descending; the amount, right-aligned in 8, makes larger
        // amounts come first while they fit: "   120.5" sorts before "    98.0".
        std::sort(lines.begin(), lines.end(), std::greater<QString>());
        if (mSummaryOnly) {
            if (mSourceField > 0) {
                // The summary's title counts every file added, whether or not it added a line.
                mLines << QStringLiteral(";;") + mDateText + QStringLiteral(" Mapp ") +
                              mFolderText + QStringLiteral(" Summa ") +
                              QString::number(mFileCount) + QStringLiteral(" registreringar");
                mLines << mSourceLabel + QStringLiteral(";gram;Kod;Livsmedel");
            } else {
                mLines << QStringLiteral("gram;gram;livsmedel");
            }
        }
        for (const QString& line : lines)
            mLines << prefix + line;
    }

    StatisticsWriter& mLines;
    StatisticsType mType;
    bool mMealSumsOnly;
    bool mSummaryOnly;
    std::vector<NutrientColumn> mColumns;
    MealTexts mTexts;
    QString mFolderText;
    QString mDateText;
    int mSourceField = 0;
    QString mSourceLabel;
    int mSourceDecimals = 0;
    std::vector<SourceEntry> mSources;
    QHash<QString, int> mSourceIndex;
    int mFileCount = 0;
};

// Empties the rows the previous file filled. Only the reader writes into the run's calculation
// and it never writes above a meal's row limit, so this is New for it without walking all
// 37 800 rows for every file.
void clearReadRows(Calculation& calc)
{
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m) {
            const int limit = calc.rowLimit(d, m);
            for (int r = 0; r <= limit; ++r)
                calc.editRow(d, m, r).clearForNew();
        }
}

} // namespace

QStringList calculationFilesInFolder(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.velm")}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase);
}

QStringList sourceNutrientItems(const NutrientCatalogue& catalogue)
{
    QStringList items{QStringLiteral("Vikt")};
    // Fields 17 and 18 have no item, so from item 3 on, the items are two places behind their
    // fields; sourceNutrientField undoes this.
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field)
        if (field != 17 && field != 18)
            items << catalogue.label(field);
    return items;
}

int sourceNutrientField(int index)
{
    if (index == 0)
        return 0;
    // Item 1 gives 15 and item 2 gives 16; item 3 gives 19, the first field after the two skipped
    // ones.
    if (index == 1 || index == 2)
        return index + 14;
    // A negative index, or one whose field would pass kLastNutrientField, falls through to -1.
    if (index >= 3 && index + 16 <= kLastNutrientField)
        return index + 16;
    return -1;
}

StatisticsResult createStatisticsFile(const Session& session, const StatisticsRequest& request,
                                      Prompter& prompter)
{
    StatisticsResult result;
    bool mealSumsOnly = false;
    bool summaryOnly = false;
    // Both questions come before the start note and before any file is opened.
    if (request.type == StatisticsType::Detail)
        mealSumsOnly = prompter.askYesNo(stattext::mealSumsOnlyQuestion());
    if (request.type == StatisticsType::Sources)
        summaryOnly = prompter.askYesNo(stattext::summaryOnlyQuestion());
    prompter.inform(stattext::startNote());

    // The hook runs after the start note; when it is not set, the run goes on.
    if (request.starting && !request.starting()) {
        result.stopped = true;
        return result;
    }

    const QDir folder(request.folder);
    const QStringList files = calculationFilesInFolder(request.folder);
    // fileCount counts every matching file, while includedCount counts only those read as
    // calculations.
    result.fileCount = int(files.size());
    result.filePath = folder.absoluteFilePath(statisticsFileName());
    // Tells the user that the file could not be saved and returns the result as it stands, with
    // written still false.
    const auto cannotSave = [&] {
        prompter.inform(QStringLiteral("Kan ej spara ") +
                        QDir::toNativeSeparators(result.filePath));
        return result;
    };
    StatisticsWriter out(result.filePath);
    // The temporary file is opened before any calculation is read, so a folder that cannot be
    // written is reported at once.
    if (!out.open())
        return cannotSave();
    StatisticsLines lines(session, request, mealSumsOnly, summaryOnly,
                          QDir::toNativeSeparators(folder.absolutePath()),
                          request.dateText.isEmpty() ? currentDateText() : request.dateText, out);

    // The run reads into a calculation of its own: the user's calculation stays open, and the
    // registers' answers are kept for the whole run, since the files name the same foods.
    CalculationFoodLookup lookup(&session.registers());
    // A single calculation is reused for every file; clearReadRows empties it between files.
    const auto calc = std::make_unique<Calculation>();
    DiabetesLogs logs;
    Totals totals;
    for (int i = 0; i < files.size(); ++i) {
        // Returning here skips the commit; QSaveFile then discards its temporary file, and
        // statistik.skv stays as it was.
        if (request.progress && !request.progress(i, int(files.size()))) {
            result.cancelled = true;
            return result;
        }
        clearReadRows(*calc);
        // Reset for each file, so the previous file's setting does not carry over.
        calc->setDaySplit(true);
        logs.clearLogs();
        CalculationFileReading reading;
        // When no bytes come back within kMaxCalculationFileBytes, the reading is marked as
        // failed.
        if (const auto bytes = readBoundedFile(folder.filePath(files[i]), kMaxCalculationFileBytes))
            reading = readCalculationFile(*bytes, lookup, *calc, logs);
        else
            reading.ok = false;
        for (const QString& message : reading.messages)
            prompter.inform(message);
        // A file cut short would count as a calculation with days or meals left out.
        const bool failed = !reading.ok || reading.cut;
        // No returns before the commit, so nothing is written; Yes goes on with whatever was read.
        if (failed && !prompter.askYesNo(stattext::cannotReadQuestion(files[i]))) {
            result.stopped = true;
            return result;
        }
        // Nothing was read of a file that is no calculation: it adds no lines and is not
        // counted.
        if (!reading.recognised)
            continue;
        computeTotals(*calc, session.norm().values(), session.alcoholFactor(), totals);
        // The post-increment passes the count before this file, so the first recognised file is
        // number 0 and gets the header.
        lines.addFile(result.includedCount++, files[i], *calc, totals);
        if (request.fileRead)
            request.fileRead(folder.filePath(files[i]), *calc, logs, reading);
    }

    // finish must come before the commit, because it writes the header of an empty run and the
    // summary lines.
    lines.finish();
    if (!out.commit())
        return cannotSave();
    result.written = true;
    result.completionText = stattext::completion(result.includedCount);
    return result;
}

StatisticsResult createStatisticsFileShowingEachFile(Session& session, StatisticsRequest request,
                                                     Prompter& prompter)
{
    // New asks to save a changed calculation before the first file takes its place.
    request.starting = [&session, &prompter] { return session.askToSaveChanges(prompter); };
    // Called only for files recognised as calculations, after their lines were produced, so every
    // file shown has already been counted.
    request.fileRead = [&session](const QString& path, const Calculation& calculation,
                                  const DiabetesLogs& logs, const CalculationFileReading& reading) {
        session.files().showReadFile(path, calculation, logs, reading);
    };
    // The request is taken by value, so the hooks set here replace the caller's own hooks without
    // changing the caller's copy.
    return createStatisticsFile(session, request, prompter);
}

} // namespace velmora
