// Starts the program offscreen on a copy of the bundled working directory, performs a short
// scripted use and writes a PNG of every open window, so the look of the windows can be checked
// without a display. With --timing it instead measures the time from a grams edit in the meal
// grid to the repainted chart on a calculation whose 21 days are full.

#include "app/programwindows.h"
#include "app/screenshots.h"
#include "app/session.h"
#include "app/tform1.h"
#include "base/scriptedprompter.h"
#include "calc/barchartview.h"
#include "calc/mealgridview.h"
#include "calc/timeslot.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Copies the files of the bundled working directory (not the programs) into `to`.
bool copyWorkingDirectory(const QString& from, const QString& to)
{
    const QDir source(from);
    for (const QFileInfo& f : source.entryInfoList(QDir::Files)) {
        if (f.isExecutable())
            continue;
        if (!QFile::copy(f.absoluteFilePath(), QDir(to).filePath(f.fileName())))
            return false;
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void press(QWidget* w, Qt::Key key)
{
    QTest::keyClick(w, key);
    settle();
}

// Double-clicks line `row` of a list box.
void doubleClickLine(QListWidget* list, int row)
{
    list->setCurrentRow(row);
    const QRect r = list->visualItemRect(list->item(row));
    // A double-click counts on the line the button went down on first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    settle();
}

// Types into whatever has the focus, key by key as a user would (the first digit opens the
// cell editor, which takes the rest), and ends with Enter.
void typeKeys(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Types a number into a grid cell and commits it with Enter.
void typeIntoCell(velmora::MealGridView* grid, int gridRow, int column, const QString& text)
{
    grid->setFocus();
    grid->setCurrentCell(gridRow, column);
    typeKeys(text);
    settle();
}

int writeRecipeScreenshots(velmora::Session& session, TForm1& form, const QString& folder);
int writeSurveyScreenshots(TForm1& form, const QString& folder);
int writeRegisterScreenshots(velmora::Session& session, TForm1& form, const QString& folder);
int writeDiabetesScreenshots(velmora::Session& session, TForm1& form, const QString& folder);

int writeScreenshots(velmora::Session& session, TForm1& form, const QString& folder)
{
    QDir().mkpath(folder);
    auto* search = form.findChild<QLineEdit*>("Edit1");
    auto* list = form.findChild<QListWidget*>("ListBoxLivs");
    auto* grid = form.findChild<velmora::MealGridView*>("StringGridMaltid");

    // Search "banan", put two foods into breakfast and type their grams.
    search->setFocus();
    search->setText(QStringLiteral("banan"));
    press(search, Qt::Key_Return);
    doubleClickLine(list, 0);
    list->setCurrentRow(std::min(2, list->count() - 1));
    press(list, Qt::Key_Return);
    typeIntoCell(grid, 1, 3, QStringLiteral("150"));
    typeIntoCell(grid, 2, 3, QStringLiteral("40"));
    saveScreenshot(&form, folder);
    form.grab().save(QDir(folder).filePath("Form1-bars.png"));

    // The bars labelled in percent, and the missing values.
    form.findChild<QAbstractButton*>("ButtonProcent")->click();
    settle();
    form.grab().save(QDir(folder).filePath("Form1-percent.png"));
    form.findChild<QAbstractButton*>("ButtonProcent")->click();
    form.findChild<QToolButton*>("SpeedButton8")->click();
    settle();
    form.grab().save(QDir(folder).filePath("Form1-missing.png"));
    form.findChild<QToolButton*>("SpeedButton5")->click();
    settle();

    // A window much larger than the design, as on a maximised full-HD screen.
    const QSize designSize = form.size();
    form.resize(1600, 1000);
    settle();
    form.grab().save(QDir(folder).filePath("Form1-large.png"));
    form.resize(designSize);
    settle();

    // A question as the program asks it, in Swedish.
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora"),
                        session.mealTexts().saveBeforeNew,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &form);
        box.show();
        settle();
        box.grab().save(QDir(folder).filePath("QMessageBox-svenska.png"));
        box.hide();
    }

    // The pies.
    form.findChild<QToolButton*>("SpeedButton6")->click();
    settle();
    form.grab().save(QDir(folder).filePath("Form1-pies.png"));
    form.findChild<QToolButton*>("SpeedButton5")->click();
    settle();

    // The simple view.
    form.findChild<QAbstractButton*>("ButtonEnklare")->click();
    settle();
    form.grab().save(QDir(folder).filePath("Form1-simple.png"));
    form.findChild<QAbstractButton*>("ButtonEnklare")->click();
    settle();

    // The unit list of the first row.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    QTest::mousePress(grid->viewport(), Qt::RightButton, {}, cell.center());
    settle();
    form.grab().save(QDir(folder).filePath("Form1-units.png"));
    if (auto* units = form.findChild<QListWidget*>("ListBoxVikter"))
        units->hide();

    // A day not split into meals: one wide meal button.
    session.setDaySplit(false);
    settle();
    form.grab().save(QDir(folder).filePath("Form1-wholeday.png"));
    session.setDaySplit(true);
    settle();

    // Danish and English captions, which are longer than the design's.
    for (const auto& [language, name] :
         {std::pair{3, "Form1-danish.png"}, std::pair{2, "Form1-english.png"}}) {
        form.switchLanguage(language);
        settle();
        form.grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
    }
    form.switchLanguage(1);
    settle();

    // The analysis windows: the extended view's buttons (the food groups' button is hidden,
    // clicking it still opens its window), the top list of protein, the values of two foods
    // and the statistics window.
    for (const char* button :
         {"ButtonVisaSiffror", "ButtonNvPerKg", "ButtonFett", "ButtonEnergiCirkel", "ButtonNv100g",
          "ButtonSalt", "ButtonGram", "ButtonLivsGrupper"})
        if (auto* b = form.findChild<QAbstractButton*>(QString::fromLatin1(button)))
            b->click();
    if (QAction* a = form.menuAction(QStringLiteral("Nringstoppen1")))
        a->trigger();
    settle();
    for (const auto& [window, line] : {std::pair{"FormToppen", 2}, std::pair{"FormGramTotal", 3}})
        if (QWidget* w = form.registeredWindow(QString::fromLatin1(window)))
            if (auto* nutrients = w->findChild<QListWidget*>(QStringLiteral("ListBox1")))
                nutrients->setCurrentRow(line);
    for (int line : {0, 2}) {
        Q_EMIT list->customContextMenuRequested(list->visualItemRect(list->item(line)).center());
        if (auto* popup = form.findChild<QWidget*>(QStringLiteral("PopupMenu1")))
            popup->hide();
        if (QAction* a = form.menuAction(QStringLiteral("Visanringenper100g1")))
            a->trigger();
    }
    if (QAction* a = form.menuAction(QStringLiteral("Utskrifttillstatistikfil1")))
        a->trigger();
    settle();

    // The norm and settings windows.
    for (const char* item : {"Standardnormer1", "Instllningar1", "Utskrift21"})
        if (QAction* a = form.menuAction(QString::fromLatin1(item)); a && a->isEnabled())
            a->trigger();
    settle();
    // One after the other: each scene starts from what the one before left open.
    int written = saveScreenshotsOfOpenWindows(folder);
    written += writeDiabetesScreenshots(session, form, folder);
    written += writeRecipeScreenshots(session, form, folder);
    written += writeSurveyScreenshots(form, folder);
    written += writeRegisterScreenshots(session, form, folder);
    return written;
}

// The diabetes windows over a day with breakfast at 7.30 and lunch at 12.15: the time chart
// with the glucose curve and insulin proposals, the logs, the factors, the carbohydrate counting
// and the day colours beside the period view.
int writeDiabetesScreenshots(velmora::Session& session, TForm1& form, const QString& folder)
{
    auto* grid = form.findChild<velmora::MealGridView*>("StringGridMaltid");
    auto* list = form.findChild<QListWidget*>("ListBoxLivs");
    form.findChild<QToolButton*>("SpeedButton2")->click();
    settle();
    doubleClickLine(list, std::min(1, list->count() - 1));
    typeIntoCell(grid, 1, 3, QStringLiteral("200"));
    // The meal times, as the time column sets them.
    velmora::Calculation& calc = session.calculation();
    for (const auto& [meal, time] : {std::pair{0, "7.30"}, std::pair{1, "12.15"}})
        for (int r = 1; r <= calc.rowLimit(calc.currentDay(), meal); ++r)
            if (calc.isRowInUse(calc.currentDay(), meal, r)) {
                velmora::MealRow& row = calc.editRow(calc.currentDay(), meal, r);
                row.timeText = QString::fromLatin1(time);
                row.timeSlot = velmora::readTimeSlot(row.timeText);
            }
    velmora::DiabetesLogs& logs = session.files().diabetesLogs();
    const int day = session.calculation().currentDay();
    const char* glucose[][2] = {{"7.00", "6.1"},  {"9.30", "9.4"},  {"12.00", "5.8"},
                                {"14.15", "8.7"}, {"18.00", "6.5"}, {"22.00", "7.2"}};
    for (int r = 0; r < 6; ++r)
        logs.glucose[std::size_t(day)][std::size_t(r)] = {QString::fromLatin1(glucose[r][0]),
                                                          QString::fromLatin1(glucose[r][1])};
    logs.insulin[std::size_t(day)][0] = {QStringLiteral("7.15"), QStringLiteral("4")};
    logs.insulin[std::size_t(day)][1] = {QStringLiteral("12.00"), QStringLiteral("6")};
    for (int h = 0; h < 24; ++h)
        logs.carbohydrateFactors[std::size_t(h)] =
            h < 11 ? QStringLiteral("8") : QStringLiteral("12");
    logs.carbohydrateRatios[0] = QStringLiteral("8");
    logs.carbohydrateRatios[1] = QStringLiteral("12");
    logs.carbohydrateRatios[9] = QStringLiteral("10");
    session.diabetes().loadGrids(day);
    session.recalculate();

    form.findChild<QAbstractButton*>("Button8")->click();
    settle();
    QWidget* dygn = form.registeredWindow(QStringLiteral("FormDygn"));
    int written = 0;
    if (!dygn)
        return written;
    for (const char* box : {"CheckBoxBlodsocker", "CheckBoxInsulin"})
        if (auto* b = dygn->findChild<QAbstractButton*>(QString::fromLatin1(box)))
            b->click();
    if (auto* b = dygn->findChild<QAbstractButton*>(QStringLiteral("ButtonInsulin")))
        b->click();
    form.findChild<QAbstractButton*>("ButtonInsulin")->click();
    form.findChild<QToolButton*>("SpeedButton11")->click();
    settle();
    for (const char* name : {"FormDygn", "FormGlukos", "FormInsulin", "FormKolhkvot",
                             "FormKolhydratrakning", "FormDagFarger"})
        if (QWidget* w = form.registeredWindow(QString::fromLatin1(name))) {
            written += saveScreenshot(w, folder) ? 1 : 0;
            w->hide();
        }
    form.grab().save(QDir(folder).filePath("Form1-days.png"));
    form.findChild<QToolButton*>("SpeedButton9")->click();
    settle();
    return written;
}

// The cookbook with a general recipe loaded and saved among the own recipes, its nutrient
// panel and print choice, the large recipe table and both register windows.
int writeRecipeScreenshots(velmora::Session& session, TForm1& form, const QString& folder)
{
    int written = 0;
    const auto shoot = [&](QWidget* w, const char* name) {
        const QString objectName = w->objectName();
        w->setObjectName(QString::fromLatin1(name));
        settle();
        written += saveScreenshot(w, folder) ? 1 : 0;
        w->setObjectName(objectName);
    };
    // The calculation of the main window's shots is given up without the save question.
    session.calculation().setModified(false);
    form.menuAction(QStringLiteral("Kokbok2"))->trigger();
    settle();
    QWidget* cookbook = form.registeredWindow(QStringLiteral("FormKokbok"));
    if (!cookbook || !cookbook->isVisible())
        return written;
    auto* edit = cookbook->findChild<QLineEdit*>("Edit1");
    auto* foods = cookbook->findChild<QListWidget*>("ListBoxLivs");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Pannkakor"));
    QTest::qWait(300);
    for (int i = 0; i < foods->count(); ++i) {
        if (foods->item(i)->text() == QLatin1String("Pannkakor")) {
            doubleClickLine(foods, i);
            break;
        }
    }
    cookbook->findChild<QPushButton*>("ButtonSpara")->click();
    settle();
    shoot(cookbook, "FormKokbok");
    cookbook->findChild<QPushButton*>("ButtonNaring")->click();
    shoot(cookbook, "FormKokbok-naring");
    cookbook->findChild<QPushButton*>("ButtonSkriv")->click();
    shoot(cookbook, "FormKokbok-skriv");
    cookbook->findChild<QPushButton*>("ButtonArbetsgang")->click();
    if (auto* choice = cookbook->findChild<QWidget*>("RadioGroup1"))
        choice->hide();
    cookbook->findChild<QPushButton*>("Button2")->click();
    if (QWidget* large = form.registeredWindow(QStringLiteral("FormReceptTabStor"))) {
        shoot(large, "FormReceptTabStor");
        large->hide();
    }
    cookbook->close();
    settle();
    for (const auto& [item, window] : {std::pair{"Receptregister1", "FormReceptTab"},
                                       std::pair{"Receptregister2", "FormReceptTab2"}}) {
        QAction* a = form.menuAction(QString::fromLatin1(item));
        a->setVisible(true);
        a->trigger();
        settle();
        QWidget* w = form.registeredWindow(QString::fromLatin1(window));
        if (!w)
            continue;
        if (auto* grid = w->findChild<QTableView*>("DBISAMDBGrid1"))
            grid->setCurrentIndex(grid->model()->index(0, 0));
        shoot(w, window);
        w->hide();
    }
    return written;
}

// The diet registration with two persons' foods chosen in the main window, and its compilation.
int writeSurveyScreenshots(TForm1& form, const QString& folder)
{
    QAction* item = form.menuAction(QStringLiteral("Kostunderskningar1"));
    item->setVisible(true);
    item->trigger();
    settle();
    QWidget* registration = form.registeredWindow(QStringLiteral("FormForskning"));
    if (!registration || !registration->isVisible())
        return 0;
    auto* search = form.findChild<QLineEdit*>("Edit1");
    auto* list = form.findChild<QListWidget*>("ListBoxLivs");
    auto* grid = registration->findChild<QTableView*>("Grid1");
    // Keys go to the grid, then to the cell editor the first key opened.
    const auto typeCell = [&](int row, int column, const QString& text) {
        grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
        QWidget* target = grid;
        for (QChar c : text) {
            QTest::keyClick(target, c.toLatin1());
            for (QLineEdit* editor : grid->findChildren<QLineEdit*>())
                if (editor->isVisible())
                    target = editor;
        }
        QTest::keyClick(target, Qt::Key_Return);
        settle();
    };
    const char* foods[] = {"havregryn", "mjölk", "banan", "smör", "ost", "äpple"};
    for (int i = 0; i < 6; ++i) {
        search->setText(QString::fromUtf8(foods[i]));
        press(search, Qt::Key_Return);
        doubleClickLine(list, 0);
        if (i == 0 || i == 3) {
            typeCell(i + 1, 1, i == 0 ? QStringLiteral("1") : QStringLiteral("2"));
            typeCell(i + 1, 2, QStringLiteral("1"));
            typeCell(i + 1, 4, QStringLiteral("Frukost"));
        }
        if (i == 2 || i == 5)
            typeCell(i + 1, 4, QStringLiteral("Lunch"));
        typeCell(i + 1, 5, QString::number(40 + 30 * i));
        QTest::qWait(600);
    }
    registration->findChild<QPushButton*>("ButtonVisaResultat")->click();
    settle();
    QWidget* compilation = form.registeredWindow(QStringLiteral("FormForsk2"));
    int written = saveScreenshot(registration, folder) ? 1 : 0;
    if (compilation)
        written += saveScreenshot(compilation, folder) ? 1 : 0;
    // Closed again, so that the main window's food choice goes to the meal grid once more.
    if (compilation)
        compilation->hide();
    registration->hide();
    return written;
}

// The register windows, the single-food editor and the standard weights of a food of the list,
// the advice text editor, the calculation notes, the sources and the help window.
int writeRegisterScreenshots(velmora::Session& session, TForm1& form, const QString& folder)
{
    int written = 0;
    const auto shoot = [&](const char* name) {
        QWidget* w = form.registeredWindow(QString::fromLatin1(name));
        if (!w || !w->isVisible())
            return;
        settle();
        written += saveScreenshot(w, folder) ? 1 : 0;
        w->hide();
    };
    for (const auto& [item, window] :
         {std::pair{"Livsmedelsverket1", "FormTab"}, std::pair{"Egna1", "FormEgna"},
          std::pair{"Fabrikanter1", "FormFabrikant"}, std::pair{"Dabas1", "FormDabas"},
          std::pair{"Extrainfo1", "FormInfo"}, std::pair{"Copyright1", "FormCopyright"}}) {
        form.menuAction(QString::fromLatin1(item))->trigger();
        shoot(window);
    }
    if (auto* search = form.findChild<QLineEdit*>(QStringLiteral("Edit1"))) {
        search->setText(QStringLiteral("banan"));
        press(search, Qt::Key_Return);
    }
    auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBoxLivs"));
    int food = 0; // the first line that is a food, not a section header
    while (list && food < list->count() && session.foodSearch().list().codeAt(food).isEmpty())
        ++food;
    for (const auto& [item, window] : {std::pair{"ndrailivsmedelstabellen1", "FormAndraNv"},
                                       std::pair{"Standardvikter1", "Form2"}}) {
        if (!list || food >= list->count())
            break;
        Q_EMIT list->customContextMenuRequested(list->visualItemRect(list->item(food)).center());
        if (auto* popup = form.findChild<QWidget*>(QStringLiteral("PopupMenu1")))
            popup->hide();
        form.menuAction(QString::fromLatin1(item))->trigger();
        shoot(window);
    }
    for (const char* window : {"FormInfotext", "FormHelp"}) {
        QWidget* w = form.registeredWindow(QString::fromLatin1(window));
        if (!w)
            continue;
        if (w->objectName() == QLatin1String("FormHelp"))
            QMetaObject::invokeMethod(w, "showManual", Q_ARG(QString, QString()));
        else
            w->show();
        shoot(window);
    }
    return written;
}

// A food row with all 72 values, as the meal grid makes them.
velmora::MealRow timingFood(int n)
{
    velmora::MealRow row;
    row.code = QStringLiteral("1_%1").arg(1000 + n % 900);
    row.name = QStringLiteral("Livsmedel nummer %1").arg(n);
    row.unit = QStringLiteral("port");
    row.unitWeight = 120;
    row.grams = 50 + n % 200;
    row.timeText = QStringLiteral("7.30");
    row.timeSlot = 30;
    for (int s = 0; s < velmora::kNutrientCount; ++s)
        row.nutrients[s] = (s * 7 + n) % 13 == 0 ? -1.0f : float((s * 31 + n) % 500) / 10.0f;
    return row;
}

int measure(velmora::Session& session, TForm1& form)
{
    velmora::Calculation& calc = session.calculation();
    int n = 0;
    for (int d = 0; d < velmora::kDayCount; ++d)
        for (int m = 0; m < velmora::kMealCount; ++m)
            for (int r = 1; r <= velmora::kLastRow; ++r)
                calc.setRow(d, m, r, timingFood(n++));
    session.recalculate();
    settle();
    auto* grid = form.findChild<velmora::MealGridView*>("StringGridMaltid");
    auto* chart = form.findChild<velmora::BarChartView*>("ChartStapel");

    std::fputs("grams edit to repainted chart, 21 full days (199 rows in every meal):\n", stdout);
    for (const char* scope : {"SpeedButton9", "SpeedButton10", "SpeedButton11"}) {
        form.findChild<QToolButton*>(QString::fromLatin1(scope))->click();
        settle();
        std::vector<double> ms;
        for (int i = 0; i < 25; ++i) {
            grid->setFocus();
            grid->setCurrentCell(1 + i % 5, 3);
            settle();
            QElapsedTimer t;
            t.start();
            typeKeys(QString::number(100 + i));
            // Paint now what the event loop would paint next.
            grid->viewport()->repaint();
            chart->viewport()->repaint();
            ms.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  scope %s: median %.1f ms, slowest %.1f ms\n", scope, ms[ms.size() / 2],
                    ms.back());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    const QStringList args = QApplication::arguments();
    const bool timing = args.contains(QStringLiteral("--timing"));
    QString folder = QStringLiteral("screenshots");
    for (const QString& a : args.mid(1))
        if (!a.startsWith(QLatin1String("--")))
            folder = a;

    QTemporaryDir work;
    if (!work.isValid() || !copyWorkingDirectory(QStringLiteral(VELMORA_BIN_DIR), work.path())) {
        std::fputs("cannot copy the working directory\n", stderr);
        return 1;
    }
    QDir::setCurrent(work.path());
    velmora::Session session;
    QString fatal;
    if (!session.start(work.path(), &fatal)) {
        std::fprintf(stderr, "%s\n", qPrintable(fatal));
        return 1;
    }
    velmora::ScriptedPrompter prompter;
    ProgramWindows windows(session, &prompter);
    TForm1& form = windows.mainWindow();
    form.show();
    settle();

    if (timing)
        return measure(session, form);
    const int written = writeScreenshots(session, form, QFileInfo(folder).absoluteFilePath());
    for (const QString& t : prompter.texts())
        std::printf("shown: %s\n", qPrintable(t));
    std::printf("%d screenshots in %s\n", written,
                qPrintable(QFileInfo(folder).absoluteFilePath()));
    return written > 0 ? 0 : 1;
}
