/*
 * Holds writer and reader callbacks per norm kind and calls them with the side-file path derived
 * from the calculation file. A kind's extension decides whether it has a side file at all. Reading
 * also requires that the file exists, and the two opening steps split the kinds between reading
 * before the values and reading after the norm.
 */
#include "files/normsidefiles.h"

#include "files/calculationfile.h"
#include "norms/activenorm.h"

#include <QFileInfo>

namespace velmora {

void NormSideFiles::setHandlers(const QString& kind, Handler writer, Handler reader)
{
    // Inserting again for the same kind replaces its earlier pair.
    mHandlers.insert(kind, {std::move(writer), std::move(reader)});
}

void NormSideFiles::removeHandlers(const QString& kind)
{
    mHandlers.remove(kind);
}

bool NormSideFiles::write(const QString& kind, const QString& calculationFile) const
{
    const QString path = normSideFilePath(kind, calculationFile);
    const auto it = mHandlers.constFind(kind);
    // An empty path means the kind has no side-file extension.
    if (path.isEmpty() || it == mHandlers.constEnd() || !it->writer)
        return false;
    it->writer(path);
    return true;
}

bool NormSideFiles::read(const QString& kind, const QString& calculationFile) const
{
    const QString path = normSideFilePath(kind, calculationFile);
    const auto it = mHandlers.constFind(kind);
    if (path.isEmpty() || it == mHandlers.constEnd() || !it->reader || !QFileInfo::exists(path))
        return false;
    it->reader(path);
    return true;
}

bool NormSideFiles::readBeforeValues(const QString& kind, const QString& calculationFile) const
{
    // Only the per-kg body weight kind reads here; every other kind returns false without touching
    // the file.
    return kind == normkind::perKgBodyWeight() && read(kind, calculationFile);
}

bool NormSideFiles::readAfterNorm(const QString& kind, const QString& calculationFile) const
{
    for (const QString& k : {normkind::activities(), normkind::harrisBenedict(),
                             normkind::personal(), normkind::ownEnergy(), normkind::ketogenic()}) {
        if (kind != k)
            continue;
        const bool read = this->read(kind, calculationFile);
        // The ketogenic apply runs whether or not a reader was called.
        if (kind == normkind::ketogenic() && mKetogenicApply)
            mKetogenicApply();
        return read;
    }
    return false;
}

QString normSideFilePath(const QString& kind, const QString& calculationFile)
{
    const QString extension = normSideFileExtension(kind);
    return extension.isEmpty() ? QString() : replaceExtension(calculationFile, extension);
}

} // namespace velmora
