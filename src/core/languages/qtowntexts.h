#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QTranslator;

namespace velmora {

// The catalogues of Qt's own texts for a program language 1..4 (svenska, engelska, danska,
// norska), by base name, in the order they are tried: the first one found is used. English
// needs none.
QStringList qtCatalogueNames(int languageNumber);

// Qt's own texts (the standard buttons of message boxes, the file dialogs and their controls)
// in the program's language, from the Qt translations installed with the system. The program's
// own texts are not touched.
class QtOwnTexts
{
public:
    // Texts taken from the given folder; by default Qt's translations folder.
    explicit QtOwnTexts(const QString& folder = QString());
    ~QtOwnTexts();
    QtOwnTexts(const QtOwnTexts&) = delete;
    QtOwnTexts& operator=(const QtOwnTexts&) = delete;

    // Replaces the catalogue installed in the application by the one of a language; Qt's
    // English texts return when none is found (or for English). Returns whether a catalogue
    // is installed. Does nothing without an application object.
    bool install(int languageNumber);
    // The base name of the installed catalogue, empty when none is.
    const QString& installedName() const { return mInstalledName; }

private:
    void remove();

    QString mFolder;
    std::unique_ptr<QTranslator> mTranslator;
    QString mInstalledName;
};

} // namespace velmora
