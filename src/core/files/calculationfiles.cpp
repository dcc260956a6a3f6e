/*
 * Saves, opens and deletes calculation files for the session, together with the files kept beside
 * them: the info text, the norm file and the norm side files. Save and Open take the handed-over
 * name when one is set and otherwise ask through the prompter. Open first reads the file into a
 * scratch calculation and replaces the session's calculation only when the bytes are recognised,
 * then finishOpen rebuilds the meal-type food lists and clears the modified flag. The helper-copy
 * wrappers set mHelperCopy so that noteFileUsed leaves the recent-files list alone, and they
 * restore the session's file name afterwards.
 */
#include "files/calculationfiles.h"

#include "app/session.h"
#include "base/prompter.h"
#include "base/textfile.h"
#include "files/calculationfile.h"
#include "files/normfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace velmora {

namespace {

// The info text sits beside the calculation under the same name with ".txt", following
// replaceExtension's rule: "meny.velm" gives "meny.txt".
QString infoTextPath(const QString& calculationFile)
{
    return replaceExtension(calculationFile, QStringLiteral(".txt"));
}

} // namespace

// Once save() is the session's save handler, the session's ask-to-save path writes through this
// object. The connection drops the info text and clears the logs each time the session clears the
// calculation, so a new calculation does not inherit them.
CalculationFiles::CalculationFiles(Session& session)
    : mSession(session), mLookup(&session.registers())
{
    mSession.setSaveHandler([this](Prompter& prompter) { return save(prompter); });
    QObject::connect(&mSession, &Session::calculationCleared, &mSession, [this] {
        mInfoText.clear();
        mDiabetesLogs.clearLogs();
    });
}

CalculationFiles::~CalculationFiles() = default;

void CalculationFiles::editInfoText(const QStringList& lines)
{
    // Equal lists return early, so closing the info window without edits does not mark the
    // calculation modified.
    if (lines == mInfoText)
        return;
    mInfoText = lines;
    mSession.calculation().setModified(true);
}

bool CalculationFiles::newCalculation(Prompter& prompter)
{
    // The session asks about unsaved changes and clears the rows. The recalculation then makes the
    // figures match the empty calculation.
    if (!mSession.newCalculation(prompter))
        return false;
    mSession.recalculate();
    return true;
}

bool CalculationFiles::save(Prompter& prompter)
{
    QString chosen = mHandedOverFileName;
    if (chosen.isEmpty())
        chosen =
            prompter.chooseSaveFile(calcfiletext::saveDialogTitle(),
                                    mSession.calculationDirectory(), calcfiletext::dialogFilter());
    if (chosen.isEmpty())
        return false;
    // Every companion name is derived from this normalised name: a chosen "meny.abc" becomes
    // "meny.velm", and the info, norm and side files follow from it.
    const QString file = replaceExtension(chosen, calculationFileExtension());
    // The file is noted as used before anything is written.
    noteFileUsed(file);

    // A failed info text must not cost the user the calculation itself: it is reported and
    // the save goes on.
    if (!mInfoText.isEmpty()) {
        const QString infoFile = infoTextPath(file);
        if (!writeTextLines(infoFile, mInfoText))
            prompter.inform(QStringLiteral("Kan ej spara ") + QDir::toNativeSeparators(infoFile));
    }
    // The hook runs before the bytes are built, so the grids of the current day are already in
    // mDiabetesLogs when calculationFileBytes reads them.
    if (mHooks.storeDiabetesGrids)
        mHooks.storeDiabetesGrids();

    const QString date = mDateText.isEmpty() ? currentDateText() : mDateText;
    const bool written =
        writeBytes(file, calculationFileBytes(mSession.calculation(), mDiabetesLogs, date));
    // Only a written file renames the caption and the session's file name and clears the modified
    // flag. After a failure the flag stays set, so New still asks to save.
    if (written) {
        mSession.setCaption(file + QStringLiteral("   ") + mSession.norm().title());
        mSession.setCalculationFileName(file);
        mSession.calculation().setModified(false);
    } else {
        prompter.inform(calcfiletext::cannotSaveCalculation());
    }

    // The norm file and the side file are written even when the calculation file failed. Their
    // failures are reported but do not change the return value.
    const ActiveNorm& norm = mSession.norm();
    if (!writeBytes(replaceExtension(file, normFileExtension()), normFileBytes(norm)))
        prompter.inform(calcfiletext::cannotSaveNorm());
    mSideFiles.write(norm.kind(), file, prompter);
    return written;
}

bool CalculationFiles::open(Prompter& prompter)
{
    // The hook runs before the question and before any dialog.
    if (mHooks.openStarting)
        mHooks.openStarting();
    // The name handed over is the file to open: should the user save the calculation first,
    // the save must ask for a name of its own instead of writing over that file.
    const QString handedOver = mHandedOverFileName;
    mHandedOverFileName.clear();
    // Cancel (or a save that did not happen) keeps the calculation as it was: reading a file's
    // rows over unsaved ones would mix two calculations.
    if (!mSession.askToSaveChanges(prompter))
        return false;

    QString file = handedOver;
    if (file.isEmpty())
        file =
            prompter.chooseOpenFile(calcfiletext::openDialogTitle(),
                                    mSession.calculationDirectory(), calcfiletext::dialogFilter());
    // An empty name means the dialog was cancelled. The question before it has already let the
    // user save, so the calculation is cleared as New would clear it and false is returned.
    if (file.isEmpty()) {
        mSession.clearCalculation();
        // New does not recalculate; the figures must not go on describing the old rows.
        mSession.recalculate();
        mSession.calculation().setCurrentColumn(4);
        finishOpen();
        return false;
    }

    // The rows are read into a calculation of their own first: a file that is no calculation
    // at all must not cost the user the one that is open, nor its norm.
    // The foods found by earlier opens are kept while no register has changed since.
    if (mLookup.registers() != &mSession.registers())
        mLookup.setRegisters(&mSession.registers());
    // The cached foods survive only while no register file has changed or moved.
    mLookup.forgetFoodsIfRegistersChanged();
    // The scratch calculation is made on the first open and reused after that. clearRows removes
    // the rows of the previous read, and the current day split is the starting point that the
    // current layout then overwrites.
    if (!mScratch)
        mScratch = std::make_unique<Calculation>();
    Calculation* read = mScratch.get();
    read->clearRows();
    read->setDaySplit(mSession.calculation().isDaySplit());
    // The reading gets a copy of the logs with clearLogs applied, so whatever clearLogs leaves in
    // place carries over into the result.
    DiabetesLogs logs = mDiabetesLogs;
    logs.clearLogs();
    CalculationFileReading reading;
    // When readBoundedFile gives no bytes, reading keeps its defaults. With recognised false, the
    // open is refused below.
    if (const auto bytes = readBoundedFile(file, kMaxCalculationFileBytes))
        reading = readCalculationFile(*bytes, mLookup, *read, logs);
    if (!reading.recognised) {
        prompter.inform(calcfiletext::cannotOpenCalculation());
        // The session is still untouched at this return: its rows, norm and name are as before.
        return false;
    }

    // From here on the open calculation is replaced.
    mSession.clearCalculation();
    noteFileUsed(file);

    const QString infoFile = infoTextPath(file);
    if (QFileInfo::exists(infoFile))
        if (const auto bytes = readBoundedFile(infoFile, kMaxSideFileBytes))
            mInfoText = decodeLines(*bytes);

    ActiveNorm& norm = mSession.norm();
    const QString normFile = replaceExtension(file, normFileExtension());
    if (QFileInfo::exists(normFile))
        if (const auto bytes = readBoundedFile(normFile, kMaxSideFileBytes))
            readNormFile(*bytes, norm, [&](const QString& kind) {
                mSideFiles.readBeforeValues(kind, file, prompter);
            });
    mSideFiles.readAfterNorm(norm.kind(), file, prompter);
    mSession.deriveIdealEnergyShares();

    Calculation& calc = mSession.calculation();
    calc.setDaySplit(read->isDaySplit());
    // clearCalculation has already emptied every row, so only rows in use up to each meal's limit
    // are copied.
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 1; r <= read->rowLimit(d, m); ++r)
                if (read->isRowInUse(d, m, r))
                    calc.setRow(d, m, r, read->row(d, m, r));
    mDiabetesLogs = logs;
    for (const QString& message : reading.messages)
        prompter.inform(message);
    if (reading.cut)
        prompter.inform(calcfiletext::cutFile());
    if (reading.negativeAmounts > 0)
        prompter.inform(calcfiletext::negativeAmounts());

    // The earlier layout has no date line, so it shows the name alone. A current-layout file that
    // failed sets no name here.
    if (reading.layout == CalculationFileLayout::Earlier)
        mSession.setCalculationFileName(file);
    else if (reading.ok)
        mSession.setCalculationFileName(file + QStringLiteral("   ") + reading.dateText);
    // Also after a failure: the figures must describe the rows that were read.
    mSession.recalculate();
    if (mHooks.diabetesLoaded)
        mHooks.diabetesLoaded();
    // The failure is reported only after the recalculation and the hook, so the rows that were
    // read are already on screen.
    if (!reading.ok)
        prompter.inform(calcfiletext::cannotOpenCalculation());
    calc.setCurrentColumn(4);
    finishOpen();
    return reading.ok;
}

void CalculationFiles::noteFileUsed(const QString& file)
{
    // Helper copies stay out of the recent-files list and out of the fileUsed hook.
    if (mHelperCopy)
        return;
    mSession.recentLists().recentFiles().note(file);
    if (mHooks.fileUsed)
        mHooks.fileUsed(file);
}

void CalculationFiles::showReadFile(const QString& file, const Calculation& read,
                                    const DiabetesLogs& logs, const CalculationFileReading& reading)
{
    // Unlike open, only the glucose and insulin logs are replaced here, and an earlier-layout or
    // failed reading shows the name without a date.
    mSession.clearCalculation();
    Calculation& calc = mSession.calculation();
    calc.setDaySplit(read.isDaySplit());
    for (int d = 0; d < kDayCount; ++d)
        for (int m = 0; m < kMealCount; ++m)
            for (int r = 1; r <= read.rowLimit(d, m); ++r)
                if (read.isRowInUse(d, m, r))
                    calc.setRow(d, m, r, read.row(d, m, r));
    // The glucose and insulin grids show the file's logs; the ratios and factors stay.
    mDiabetesLogs.glucose = logs.glucose;
    mDiabetesLogs.insulin = logs.insulin;
    if (reading.layout == CalculationFileLayout::Earlier || !reading.ok)
        mSession.setCalculationFileName(file);
    else
        mSession.setCalculationFileName(file + QStringLiteral("   ") + reading.dateText);
    mSession.recalculate();
    if (mHooks.diabetesLoaded)
        mHooks.diabetesLoaded();
    calc.setCurrentColumn(4);
    finishOpen();
}

void CalculationFiles::finishOpen()
{
    // The lists are rebuilt from the rows now in the session's calculation, then handed to the
    // recent lists kind by kind and to the hook.
    const MealTypeFoodLists lists = rebuildMealTypeFoodLists(mSession.calculation());
    for (int kind = 0; kind < kMealTypeListCount; ++kind)
        mSession.recentLists().replaceMealKindFoods(kind, lists[kind].names, lists[kind].keys);
    if (mHooks.mealTypeListsRebuilt)
        mHooks.mealTypeListsRebuilt(lists);
    // The modified flag is cleared after the rows were set and recalculated, so a freshly opened
    // calculation counts as unchanged.
    mSession.calculation().setModified(false);
    mHandedOverFileName.clear();
}

bool CalculationFiles::saveTo(const QString& fileName, Prompter& prompter)
{
    mHandedOverFileName = fileName;
    const bool saved = save(prompter);
    // save() does not clear the handed-over name, so it is cleared here. Otherwise a later Save
    // would write to this file without asking.
    mHandedOverFileName.clear();
    return saved;
}

bool CalculationFiles::openFrom(const QString& fileName, Prompter& prompter)
{
    mHandedOverFileName = fileName;
    // open() clears the handed-over name itself before its question.
    return open(prompter);
}

bool CalculationFiles::saveHelperCopy(const QString& fileName, Prompter& prompter)
{
    const QString ownName = mSession.calculationFileName();
    mHelperCopy = true;
    const bool saved = saveTo(fileName, prompter);
    mHelperCopy = false;
    // save() sets the session's file name to the helper file, so the name read before the save is
    // put back.
    mSession.setCalculationFileName(ownName);
    return saved;
}

bool CalculationFiles::openHelperCopy(const QString& fileName, Prompter& prompter)
{
    const QString ownName = mSession.calculationFileName();
    mHelperCopy = true;
    const bool opened = openFrom(fileName, prompter);
    mHelperCopy = false;
    mSession.setCalculationFileName(ownName);
    return opened;
}

void CalculationFiles::deleteCalculations(Prompter& prompter)
{
    // The loop ends only when the dialog is cancelled.
    for (;;) {
        const QString file =
            prompter.chooseOpenFile(calcfiletext::deleteDialogTitle(),
                                    mSession.calculationDirectory(), calcfiletext::dialogFilter());
        if (file.isEmpty())
            return;
        // A file that cannot be deleted is passed over; the loop goes on.
        if (QFileInfo::exists(file))
            QFile::remove(file);
        for (const QString& extension : deletedCompanionExtensions()) {
            const QString companion = replaceExtension(file, extension);
            if (QFileInfo::exists(companion))
                QFile::remove(companion);
        }
        // The message names the ".velm" form of the chosen path, even when the user picked a
        // companion file.
        prompter.inform(calcfiletext::deleted(replaceExtension(file, calculationFileExtension())));
    }
}

// The list follows deletion order: info text, norm file, then the activity, own-energy and
// Harris-Benedict files.
QStringList deletedCompanionExtensions()
{
    return {QStringLiteral(".txt"), normFileExtension(), QStringLiteral(".akt"),
            QStringLiteral(".enorm"), QStringLiteral(".harris")};
}

} // namespace velmora
