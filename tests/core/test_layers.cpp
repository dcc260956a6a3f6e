// The core library is built in layers that include only downwards. This test reads every
// `#include "folder/..."` line under src/core and names each one that climbs.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace {

// Bottom to top, as the README's layout section lists them. A folder may include its own files
// and those of the folders before it.
const QStringList kLayers = {
    QStringLiteral("base"),    QStringLiteral("languages"), QStringLiteral("nutrients"),
    QStringLiteral("calc"),    QStringLiteral("norms"),     QStringLiteral("diabetes"),
    QStringLiteral("files"),   QStringLiteral("analysis"),  QStringLiteral("reports"),
    QStringLiteral("recipes"), QStringLiteral("survey"),    QStringLiteral("app"),
};

// The one allowed climb: an operation's .cpp above the text layers runs on the whole session
// and may include app/session.h. Headers never may, so including a header of a lower layer
// never drags the session in; base and languages never see it at all.
bool allowedClimb(const QString& folder, const QString& fileName, const QString& included)
{
    return fileName.endsWith(QLatin1String(".cpp")) && included == QLatin1String("app/session.h") &&
           kLayers.indexOf(folder) > kLayers.indexOf(QStringLiteral("languages"));
}

// The climbing includes of one file (`path` relative to src/core), as "path:line: text".
QStringList climbs(const QString& path, const QString& text)
{
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*"(([^/"]+)/[^"]+)\")"));
    const QString folder = path.section(QLatin1Char('/'), 0, 0);
    const QString fileName = path.section(QLatin1Char('/'), -1);
    const qsizetype own = kLayers.indexOf(folder);
    QStringList found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines[i]);
        if (!m.hasMatch())
            continue;
        const qsizetype target = kLayers.indexOf(m.captured(2));
        const bool unknown = own < 0 || target < 0;
        if (unknown || (target > own && !allowedClimb(folder, fileName, m.captured(1))))
            found << QStringLiteral("%1:%2: %3%4")
                         .arg(path)
                         .arg(i + 1)
                         .arg(lines[i].trimmed(),
                              unknown ? QStringLiteral(" (a folder not in the layer list)")
                                      : QString());
    }
    return found;
}

TEST(Layers, EveryCoreIncludePointsDownwards)
{
    const QString root = QStringLiteral(VELMORA_SOURCE_DIR "/src/core");
    QStringList found;
    int files = 0;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        found << climbs(path.mid(root.size() + 1), QString::fromUtf8(file.readAll()));
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(Layers, TheCheckNamesClimbsAndKeepsTheSessionException)
{
    struct Case
    {
        const char* path;
        const char* line;
        bool climbs;
    };
    const Case cases[] = {
        {"base/numbers.cpp", "#include \"app/session.h\"", true},
        {"base/numbers.h", "#include \"languages/sharedtexts.h\"", true},
        {"languages/windowtexts.cpp", "#include \"app/session.h\"", true},
        {"calc/totals.h", "#include \"app/session.h\"", true},
        {"nutrients/table.cpp", "#include \"calc/totals.h\"", true},
        {"calc/mealeditor.cpp", "#include \"app/session.h\"", false},
        {"calc/mealeditor.cpp", "#include \"app/workingfiles.h\"", true},
        {"files/normfile.h", "#include \"norms/activenorm.h\"", false},
        {"recipes/recipe.cpp", "#include \"reports/linestore.h\"", false},
        {"base/numbers.cpp", "#include <QString>", false},
        {"base/numbers.cpp", "#include \"numbers.h\"", false},
        {"extra/thing.cpp", "#include \"base/numbers.h\"", true},
    };
    for (const Case& c : cases) {
        const QStringList found = climbs(QString::fromLatin1(c.path),
                                         QStringLiteral("// x\n") + QString::fromLatin1(c.line));
        EXPECT_EQ(!found.isEmpty(), c.climbs) << c.path << " " << c.line;
        if (!found.isEmpty()) {
            EXPECT_TRUE(
                found.first().startsWith(QString::fromLatin1(c.path) + QStringLiteral(":2:")))
                << found.first().toStdString();
        }
    }
}

} // namespace
