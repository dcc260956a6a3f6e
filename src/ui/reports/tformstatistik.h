#pragma once

#include "app/textwindow.h"

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeView;
class RadioGroup;

namespace velmora {
class Prompter;
class Session;
} // namespace velmora

// "Skapa statistikfil": summarises the calculation files of a folder into statistik.skv in that
// folder, with the selected nutrients as columns; a progress dialog counts the files and can
// cancel the run.
class TFormStatistik : public TextWindow
{
    Q_OBJECT
public:
    TFormStatistik(velmora::Session& session, velmora::Prompter& prompter,
                   QWidget* parent = nullptr);

    // The folder whose files are listed.
    QString currentFolder() const { return mFolder; }
    // Makes a folder the current one and lists its calculation files.
    void setCurrentFolder(const QString& folder);

public Q_SLOTS:
    // "Skapa statistikfil".
    void Button2Click();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void typeChosen(int index);

    velmora::Session& mSession;
    velmora::Prompter& mPrompter;
    QString mFolder;
    QPlainTextEdit* mMemo1;
    QComboBox* mDriveComboBox1;
    QFileSystemModel* mFolders;
    QTreeView* mDirectoryListBox1;
    QListWidget* mListBox1;
    RadioGroup* mRgrupp2;
    QListWidget* mListBoxNv;
    QPushButton* mButton2;
    QLineEdit* mEditKlart;
};
