#pragma once

#include <QHash>
#include <QString>
#include <functional>

namespace velmora {

// The writers and readers of the norm side files, registered by norm kind by the windows that
// make those norms. Saving and opening a calculation call them with the side file's full path,
// in the order the calculation files need; a kind without a registered handler is skipped.
class NormSideFiles
{
public:
    // Writes or reads one side file, given its full path.
    using Handler = std::function<void(const QString& path)>;

    // Registers the writer and the reader of a norm kind ("personnorm", "aktivnorm", ...).
    void setHandlers(const QString& kind, Handler writer, Handler reader);
    // Removes the handlers of a norm kind.
    void removeHandlers(const QString& kind);
    // Registers the ketogenic window's "Verkställ", run after a ketogenic norm has been opened.
    void setKetogenicApply(std::function<void()> apply) { mKetogenicApply = std::move(apply); }

    // Saving: calls the writer of the kind with the side file beside `calculationFile`, when the
    // kind has a side file and a writer. Returns whether a writer was called.
    bool write(const QString& kind, const QString& calculationFile) const;

    // Opening, right after the norm file's title: the per-kg body weight norm reads its side
    // file before the norm values. Returns whether a reader was called.
    bool readBeforeValues(const QString& kind, const QString& calculationFile) const;

    // Opening, after the norm file: for the activity, Harris-Benedict, personal, own-energy and
    // ketogenic kinds (tested in that order), calls the reader when the side file exists; for
    // the ketogenic kind then runs "Verkställ", side file or not. Returns whether a reader was
    // called.
    bool readAfterNorm(const QString& kind, const QString& calculationFile) const;

private:
    bool read(const QString& kind, const QString& calculationFile) const;

    struct Handlers
    {
        Handler writer;
        Handler reader;
    };
    QHash<QString, Handlers> mHandlers;
    std::function<void()> mKetogenicApply;
};

// The side file of a norm kind beside a calculation file (base name and the kind's extension),
// or an empty text for a kind without a side file.
QString normSideFilePath(const QString& kind, const QString& calculationFile);

} // namespace velmora
