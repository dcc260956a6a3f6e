#pragma once

#include "nutrients/tablesources.h"

#include <QString>
#include <QStringList>
#include <QUrl>

namespace velmora {

struct AppSettings;
class FoodIndex;
class FoodRegisters;

// The manual delivered with the program, in the working directory.
inline QString helpManualFileName()
{
    return QStringLiteral("hjalp.html");
}

// The page "Hjälp" opens: the help page of the installation settings when it is an http or https
// address, otherwise the manual delivered with the program; an empty address when neither is
// there.
QUrl helpPageUrl(const AppSettings& settings, const QString& workingDirectory);

// The page "wwwInfo" opens: the information page of the installation settings when it is an http
// or https address, otherwise the delivered manual's part about the program and its sources.
QUrl infoPageUrl(const AppSettings& settings, const QString& workingDirectory);

// The lines of the sources window: the program and its version, then every food register with
// its source and how many foods it holds (an empty register says so). The editions and licences
// the importers recorded beside the rows (`recorded`, see tableSources()) name the data actually
// installed: a newer agency edition, the Norwegian table's edition, a commercial register filled
// from Open Food Facts.
QStringList sourcesLines(const FoodRegisters& registers, const FoodIndex& index,
                         const QString& version, const QList<TableSource>& recorded = {});

} // namespace velmora
