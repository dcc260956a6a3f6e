#include "app/dialogprompter.h"
#include "app/tformladda.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

// A message shown while the loading window is up must not open underneath it.
TEST(DialogPrompter, AMessageDuringStartUpPutsTheLoadingWindowAside)
{
    TFormLadda loading;
    loading.show();
    ASSERT_TRUE(loading.isVisible());
    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxSeen = true;
            box->close();
        }
    });
    DialogPrompter prompter;
    prompter.inform(QStringLiteral("Kan ej öppna aktiv.txt"));
    EXPECT_TRUE(boxSeen);
    EXPECT_FALSE(loading.isVisible());
}

namespace {

// Answers the save dialog with a typed name (after choosing the kind of file `kind` when it is
// given), and any question that follows with `answer`.
void answerSaveDialog(const QString& typed, QMessageBox::StandardButton answer, bool* asked,
                      int kind = -1)
{
    // One answerer at a time: the one of the previous dialog has had its turn.
    static QPointer<QTimer> previous;
    delete previous;
    auto* timer = new QTimer;
    previous = timer;
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                kinds && kind >= 0) {
                kinds->setCurrentIndex(kind);
                Q_EMIT kinds->activated(kind);
            }
            // Typed into the name box, as a user does.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *asked = true;
            box->button(answer)->click();
        } else if (!modal) {
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace

// The file written is the typed name with the extension of its kind, so that is the file the
// user is asked about before it is replaced.
TEST(DialogPrompter, SavingAsksAboutTheFileThatWillReallyBeWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        QFile existing(dir.filePath("kalle.velm"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    DialogPrompter prompter;
    const QString filter = QStringLiteral("velmora (*.velm)");

    bool asked = false;
    answerSaveDialog(dir.filePath("dag"), QMessageBox::No, &asked);
    EXPECT_EQ(prompter.chooseSaveFile("Spara", dir.path(), filter).toStdString(),
              dir.filePath("dag.velm").toStdString());
    EXPECT_FALSE(asked);

    answerSaveDialog(dir.filePath("kalle.txt"), QMessageBox::No, &asked);
    EXPECT_EQ(prompter.chooseSaveFile("Spara", dir.path(), filter).toStdString(),
              QString().toStdString());
    EXPECT_TRUE(asked);

    asked = false;
    answerSaveDialog(dir.filePath("kalle.txt"), QMessageBox::Yes, &asked);
    EXPECT_EQ(prompter.chooseSaveFile("Spara", dir.path(), filter).toStdString(),
              dir.filePath("kalle.txt").toStdString());
    EXPECT_TRUE(asked);

    // The kind's extension in capitals is written as kalle.velm, the existing file.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        asked = false;
        answerSaveDialog(dir.filePath("kalle.VELM"), answer, &asked);
        EXPECT_EQ(prompter.chooseSaveFile("Spara", dir.path(), filter).toStdString(),
                  answer == QMessageBox::Yes ? dir.filePath("kalle.velm").toStdString() : "");
        EXPECT_TRUE(asked);
    }
}

// With several kinds of file, a name typed without an extension takes the one of the kind the
// user chose, and a typed extension of any of the kinds is kept.
TEST(DialogPrompter, ANameWithoutExtensionTakesTheChosenKindOfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    DialogPrompter prompter;
    const QString filter = QStringLiteral("semikolon (*.skv);;Excel (*.xlsx)");
    bool asked = false;

    answerSaveDialog(dir.filePath("resultat"), QMessageBox::No, &asked, 1);
    EXPECT_EQ(prompter.chooseSaveFile("Till Excel", dir.path(), filter).toStdString(),
              dir.filePath("resultat.xlsx").toStdString());
    answerSaveDialog(dir.filePath("resultat"), QMessageBox::No, &asked);
    EXPECT_EQ(prompter.chooseSaveFile("Till Excel", dir.path(), filter).toStdString(),
              dir.filePath("resultat.skv").toStdString());
    answerSaveDialog(dir.filePath("resultat.xlsx"), QMessageBox::No, &asked, 0);
    EXPECT_EQ(prompter.chooseSaveFile("Till Excel", dir.path(), filter).toStdString(),
              dir.filePath("resultat.xlsx").toStdString());
    EXPECT_FALSE(asked);

    // The question before replacing is about the file of the chosen kind.
    {
        QFile existing(dir.filePath("resultat.xlsx"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    }
    answerSaveDialog(dir.filePath("resultat"), QMessageBox::No, &asked, 1);
    EXPECT_EQ(prompter.chooseSaveFile("Till Excel", dir.path(), filter).toStdString(), "");
    EXPECT_TRUE(asked);
}
