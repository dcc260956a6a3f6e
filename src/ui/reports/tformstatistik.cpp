/*
 * Lets the user pick a folder of calculation files and a statistics type, then runs the statistics
 * creation over that folder under a progress dialog. The drive box and the folder tree both go
 * through setCurrentFolder, which stores the absolute path, lists the folder's calculation files
 * and moves the tree there, so mFolder is what the run uses. Choosing the sources type fills and
 * shows the nutrient list, whose current row becomes the request's source index. Button2Click
 * builds a StatisticsRequest, lets the progress callback cancel between files, and shows the
 * completion text only when a file was written.
 */
#include "reports/tformstatistik.h"

#include "app/radiogroup.h"
#include "app/session.h"
#include "base/prompter.h"
#include "reports/statisticsfile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

TFormStatistik::TFormStatistik(velmora::Session& session, velmora::Prompter& prompter,
                               QWidget* parent)
    : TextWindow(QStringLiteral("FormStatistik"), parent), mSession(session), mPrompter(prompter),
      mMemo1(new QPlainTextEdit(this)), mDriveComboBox1(new QComboBox(this)),
      mFolders(new QFileSystemModel(this)), mDirectoryListBox1(new QTreeView(this)),
      mListBox1(new QListWidget(this)), mRgrupp2(new RadioGroup(this)),
      mListBoxNv(new QListWidget(this)), mButton2(new QPushButton(this)),
      mEditKlart(new QLineEdit(this))
{
    mMemo1->setObjectName(QStringLiteral("Memo1"));
    mMemo1->setReadOnly(true);
    mMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    mDriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    mDirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    mListBox1->setObjectName(QStringLiteral("ListBox1"));
    mRgrupp2->setObjectName(QStringLiteral("rgrupp2"));
    mRgrupp2->setItems({QStringLiteral("Näringsvärden i detalj"),
                        QStringLiteral("Näringsvärden summerat per dag"),
                        QStringLiteral("Dagsmedelvärden"),
                        QStringLiteral("Näringskällor (Vilka livsmedel näringen kommer ifrån)")});
    // The radio items follow the order of StatisticsType, so a value cast to int is its index; the
    // window opens on day sums.
    mRgrupp2->setItemIndex(int(velmora::StatisticsType::DaySums));
    mListBoxNv->setObjectName(QStringLiteral("ListBoxNv"));
    // The source nutrient is chosen in the red box.
    mListBoxNv->setStyleSheet(QStringLiteral("QListWidget { border: 2px solid red; }"));
    mListBoxNv->setFixedWidth(160);
    // The nutrient list stays hidden until the sources type is chosen.
    mListBoxNv->hide();
    mButton2->setObjectName(QStringLiteral("Button2"));
    mEditKlart->setObjectName(QStringLiteral("EditKlart"));
    mEditKlart->setReadOnly(true);
    // The completion field stays hidden until a run writes a file.
    mEditKlart->hide();
    applyDesignTexts();

    // The drives are the file system's roots and the home folder.
    mDriveComboBox1->addItem(QDir::homePath());
    for (const QFileInfo& drive : QDir::drives())
        mDriveComboBox1->addItem(drive.absoluteFilePath());
    // The tree shows folders and drives only, with no files and no "." or ".." entries.
    mFolders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path lets the model reach every drive from the top of the file system.
    mFolders->setRootPath(QString());
    mDirectoryListBox1->setModel(mFolders);
    // Only column 0, the name, stays; the size, type and date columns are hidden.
    for (int c = 1; c < mFolders->columnCount(); ++c)
        mDirectoryListBox1->hideColumn(c);
    mDirectoryListBox1->header()->hide();

    auto* folders = new QVBoxLayout;
    folders->addWidget(mDriveComboBox1);
    folders->addWidget(mDirectoryListBox1, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(folders, 2);
    middle->addWidget(mListBox1, 1);
    middle->addWidget(mListBoxNv);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mMemo1);
    layout->addLayout(middle, 1);
    layout->addWidget(mRgrupp2);
    layout->addWidget(mButton2);
    layout->addWidget(mEditKlart);
    // The text box is fixed at nine lines of the current font.
    mMemo1->setFixedHeight(mMemo1->fontMetrics().lineSpacing() * 9);
    resize(760, 640);

    connect(mDriveComboBox1, &QComboBox::textActivated, this,
            [this](const QString& drive) { setCurrentFolder(drive); });
    connect(mDirectoryListBox1, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setCurrentFolder(mFolders->filePath(index)); });
    connect(mRgrupp2, &RadioGroup::itemClicked, this, &TFormStatistik::typeChosen);
    connect(mButton2, &QPushButton::clicked, this, &TFormStatistik::Button2Click);

    // Starts in the session's calculation directory; absolutePath resolves a relative directory
    // against the current one.
    setCurrentFolder(QDir(mSession.calculationDirectory()).absolutePath());
}

void TFormStatistik::setCurrentFolder(const QString& folder)
{
    // Storing the absolute path makes a drive root from the combo box and a path from the tree the
    // same kind of value.
    mFolder = QDir(folder).absolutePath();
    mListBox1->clear();
    mListBox1->addItems(velmora::calculationFilesInFolder(mFolder));
    const QModelIndex index = mFolders->index(mFolder);
    // The tree moves only when the model knows the folder and is not already on it. An unknown
    // folder leaves the tree as it is, but the file list is still refilled.
    if (index.isValid() && mDirectoryListBox1->currentIndex() != index) {
        mDirectoryListBox1->setCurrentIndex(index);
        mDirectoryListBox1->scrollTo(index);
    }
}

void TFormStatistik::typeChosen(int index)
{
    const bool sources = index == int(velmora::StatisticsType::Sources);
    if (sources) {
        const QStringList items = velmora::sourceNutrientItems(mSession.catalogue());
        // The list is refilled only when its length differs from the catalogue's items, so an
        // earlier pick survives switching types; after a refill the default nutrient row is
        // selected.
        if (mListBoxNv->count() != items.size()) {
            mListBoxNv->clear();
            mListBoxNv->addItems(items);
            mListBoxNv->setCurrentRow(velmora::kDefaultSourceNutrientIndex);
        }
    }
    mListBoxNv->setVisible(sources);
    // The note is shown each time the sources type is clicked.
    if (sources)
        mPrompter.inform(velmora::stattext::sourcesChosenNote());
}

void TFormStatistik::Button2Click()
{
    velmora::StatisticsRequest request;
    request.folder = mFolder;
    // An item index below zero (no choice) falls back to the first type, and a nutrient list with
    // no current row sends source index 0.
    request.type = velmora::StatisticsType(std::max(0, mRgrupp2->itemIndex()));
    request.sourceIndex = std::max(0, mListBoxNv->currentRow());
    // Reading many files takes a while: a dialog counts them and can stop the run before
    // anything is written.
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("ProgressStatistik"));
    progress.setWindowTitle(windowTitle());
    progress.setCancelButtonText(QStringLiteral("Avbryt"));
    // With minimum duration 0 the dialog appears at once. With auto reset and auto close off, it
    // stays up after the last value until it is closed below.
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Called with the number of files done and the total. For example done 2 and total 5 shows
    // "Läser fil 3 av 5" with the bar at 2 of 5. A total of 0 still gives maximum 1, so the range
    // is never empty. Returning false asks the run to stop.
    request.progress = [&progress](int done, int total) {
        progress.setMaximum(std::max(1, total));
        // The text first: a modal dialog's setValue() lets events through.
        progress.setLabelText(QStringLiteral("Läser fil %1 av %2").arg(done + 1).arg(total));
        progress.setValue(done);
        // The main window shows each file as it is read, and Cancel must stay within reach.
        QApplication::processEvents();
        // The cancel state is read after the events have been processed, so a click on Avbryt in
        // this pass stops the run at once.
        return !progress.wasCanceled();
    };
    const velmora::StatisticsResult result =
        velmora::createStatisticsFileShowingEachFile(mSession, request, mPrompter);
    progress.close();
    // When nothing was written (cancelled or not created), the window neither beeps nor shows the
    // completion field.
    if (!result.written)
        return;
    QApplication::beep();
    mEditKlart->setText(result.completionText);
    mEditKlart->show();
}

void TFormStatistik::hideEvent(QHideEvent* event)
{
    // Hiding also hides the completion field and any visible top-level window named "formnvval",
    // so neither remains when the window comes back.
    mEditKlart->hide();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("formnvval") && w->isVisible())
            w->hide();
    TextWindow::hideEvent(event);
}
