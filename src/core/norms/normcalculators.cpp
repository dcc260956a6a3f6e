/*
 * Bundles the six norm windows' calculators, each bound to the same session, and routes side-file
 * saving and loading to one of them by the norm kind text. start is the setup for the run; its
 * failures are returned as messages and do not stop anything.
 */
#include "norms/normcalculators.h"

#include "app/session.h"
#include "base/silentprompter.h"
#include "nutrients/tablelayout.h"

#include <QFileInfo>

namespace velmora {

// Members are built in declaration order, each with the same session.
NormCalculators::NormCalculators(Session& session)
    : mSession(session), mPersonal(session), mActivities(session), mHarrisBenedict(session),
      mOwnEnergy(session), mPerKg(session), mKetogenic(session)
{
}

QStringList NormCalculators::start()
{
    QStringList problems;
    // The catalogue and the table are tried independently, so one failing does not skip the other,
    // and both can add a message.
    if (!mActivities.loadCatalogue(mSession.workingFile(activityCatalogueFileName())))
        problems << cannotOpenNormFile(activityCatalogueFileName());
    if (!mPerKg.openTable())
        problems << cannotOpenNormFile(tableFileName(perKgNormTableName()));
    // The defaults preview without a message; nobody is there to read one at start anyway.
    SilentPrompter quiet;
    mOwnEnergy.preview(quiet);
    return problems;
}

// Kinds are compared as texts in turn; a kind that matches none of the six returns false with no
// message.
bool NormCalculators::writeSideFile(const QString& kind, const QString& path, Prompter& prompter)
{
    if (kind == normkind::personal())
        return mPersonal.saveSideFile(path, prompter);
    if (kind == normkind::activities())
        return mActivities.saveList(path, prompter);
    if (kind == normkind::harrisBenedict())
        return mHarrisBenedict.saveSideFile(path, prompter);
    if (kind == normkind::ownEnergy())
        return mOwnEnergy.saveSideFile(path, prompter);
    if (kind == normkind::perKgBodyWeight())
        return mPerKg.saveSideFile(path, prompter);
    if (kind == normkind::ketogenic())
        return mKetogenic.saveSideFile(path, prompter);
    return false;
}

bool NormCalculators::readSideFile(const QString& kind, const QString& path, Prompter& prompter)
{
    // The personal, own and per-kg inputs say when their file cannot be read; an unreadable
    // Harris-Benedict file is passed over without a word.
    const auto reported = [&](bool read) {
        if (!read)
            prompter.inform(cannotOpenNormFile(QFileInfo(path).fileName()));
        return read;
    };
    if (kind == normkind::personal())
        return reported(mPersonal.loadSideFile(path));
    if (kind == normkind::activities())
        return mActivities.loadList(path, prompter);
    if (kind == normkind::harrisBenedict())
        return mHarrisBenedict.loadSideFile(path);
    if (kind == normkind::ownEnergy())
        return reported(mOwnEnergy.loadSideFile(path));
    if (kind == normkind::perKgBodyWeight())
        return reported(mPerKg.loadSideFile(path));
    if (kind == normkind::ketogenic())
        return mKetogenic.loadSideFile(path, prompter);
    // An unknown kind is not reported either.
    return false;
}

} // namespace velmora
