#include "languages/qtowntexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>

namespace velmora {

namespace {

// Qt 6 looks its standard button texts up under "QPlatformTheme"; older catalogues (the
// Swedish one among them) still hold them under "QDialogButtonBox", with the same source
// texts.
class CatalogueTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && context && std::strcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

} // namespace

QStringList qtCatalogueNames(int languageNumber)
{
    switch (languageNumber) {
    case 1:
        return {QStringLiteral("qtbase_sv"), QStringLiteral("qt_sv")};
    case 3:
        return {QStringLiteral("qtbase_da"), QStringLiteral("qt_da")};
    case 4:
        // Bokmål first; the Nynorsk catalogue is the Norwegian one most systems carry.
        return {QStringLiteral("qtbase_nb"), QStringLiteral("qtbase_no"),
                QStringLiteral("qtbase_nn"), QStringLiteral("qt_nn")};
    default:
        return {};
    }
}

QtOwnTexts::QtOwnTexts(const QString& folder)
    : mFolder(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder)
{
}

QtOwnTexts::~QtOwnTexts()
{
    remove();
}

void QtOwnTexts::remove()
{
    if (mTranslator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(mTranslator.get());
    mTranslator.reset();
    mInstalledName.clear();
}

bool QtOwnTexts::install(int languageNumber)
{
    if (!QCoreApplication::instance())
        return false;
    remove();
    for (const QString& name : qtCatalogueNames(languageNumber)) {
        auto translator = std::make_unique<CatalogueTranslator>();
        // A catalogue that only points at others (a few bytes) holds no texts.
        if (!translator->load(name, mFolder) || translator->isEmpty())
            continue;
        QCoreApplication::installTranslator(translator.get());
        mTranslator = std::move(translator);
        mInstalledName = name;
        return true;
    }
    return false;
}

} // namespace velmora
