/*
 * Tests BarChartView and EnergyPieView directly, with no main window. ChartSample builds a
 * five-food breakfast, computes its totals against a plain norm and hands them to the core chart
 * builders. The tests then compare the drawn bar sets, axes, titles and slices with that data.
 * They also cover paging of the bars, the 100 % line, the ideal pie following the actual one, and
 * screenshots of each kind of chart.
 */
#include "app/screenshots.h"
#include "calc/barchartview.h"
#include "calc/calculation.h"
#include "calc/chartdata.h"
#include "calc/energypieview.h"
#include "calc/totals.h"
#include "languages/sharedtexts.h"
#include "norms/settings.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"
#include "testsupport.h"
#include "windowhelpers.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QDir>
#include <QImage>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace velmora;

namespace {

// Builds a meal row in grams with a unit weight of 1 and no time slot, and sets only the listed
// nutrient slots. The code is "1_" plus the first four letters, so "Havregryn" gives "1_Havr".
MealRow food(const QString& name, float grams, std::initializer_list<std::pair<int, float>> values)
{
    MealRow row;
    row.code = QStringLiteral("1_") + name.left(4);
    row.name = name;
    row.unit = QStringLiteral("g");
    row.unitWeight = 1;
    row.grams = grams;
    row.timeSlot = kNoTimeSlot;
    for (const auto& [slot, value] : values)
        row.nutrients[std::size_t(slot)] = value;
    return row;
}

// A breakfast of five foods against a plain norm, with the bundled nutrient names and the nine
// default nutrients, as the main window would chart it.
struct ChartSample
{
    ChartSample()
    {
        // Nutrient names come from nvnamn.txt next to the test binary.
        catalogue =
            NutrientCatalogue::fromFile(QDir(test::binDir()).filePath("nvnamn.txt")).catalogue;
        selection.addDefaults();
        norm = {9000, 2150, 0,   0, 60, 70, 280, 0, 0, 0, 0, 0, 0, 75, 0, 0, 0,
                0,    0,    800, 0, 12, 0,  0,   0, 0, 0, 0, 0, 0, 0,  0, 0, 25};
        // Every slot left at zero gets a norm of 100.
        for (float& v : norm)
            if (v == 0)
                v = 100;
        // slot: 0 kJ, 1 kcal, 4 protein, 5 fat, 6 carbohydrate, 13 vitamin C, 19 calcium,
        // 21 iron, 33 fibre
        calc.setRow(
            0, 0, 1,
            food("Havregryn", 40,
                 {{0, 1530}, {1, 366}, {4, 13}, {5, 7}, {6, 58}, {19, 50}, {21, 4}, {33, 10}}));
        calc.setRow(
            0, 0, 2,
            food("Mjölk", 200,
                 {{0, 200}, {1, 48}, {4, 3.5}, {5, 1.5}, {6, 5}, {13, 1}, {19, 120}, {21, 0.1}}));
        calc.setRow(0, 0, 3,
                    food("Banan", 120,
                         {{0, 380},
                          {1, 91},
                          {4, 1},
                          {5, 0.3},
                          {6, 20},
                          {13, 10},
                          {19, 6},
                          {21, -1},
                          {33, 2}}));
        calc.setRow(
            0, 0, 4,
            food("Apelsinjuice", 200, {{0, 190}, {1, 45}, {4, 0.7}, {6, 10}, {13, 40}, {19, 10}}));
        calc.setRow(
            0, 0, 5,
            food("Knäckebröd", 30,
                 {{0, 1470}, {1, 350}, {4, 10}, {5, 2}, {6, 62}, {19, 30}, {21, 3}, {33, 17}}));
        // Totals are computed once, after all five rows are set; rows changed later would need a
        // new call.
        computeTotals(calc, norm, kAlcoholEnergy, totals);
    }

    // Bundles the parts of the sample that the chart builders read.
    ChartSources sources() const { return {calc, totals, catalogue, selection, texts}; }

    Calculation calc;
    NutrientCatalogue catalogue;
    NutrientSelection selection;
    SharedTexts texts = SharedTexts::initial();
    NutrientValues norm{};
    Totals totals;
    // Default chart settings; tests switch label mode, missing values and scope on this object.
    ChartView view;
};

// Axis labels as the user reads them (fixed blanks as blanks, no zero-width spaces).
QStringList readable(QStringList labels)
{
    for (QString& l : labels) {
        l.remove(QChar(0x200B));
        l.replace(QChar(0x00A0), QLatin1Char(' '));
    }
    return labels;
}

// The chart lays itself out when events are processed, as before every paint in the program.
QImage drawn(QWidget& widget)
{
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

bool saveDrawn(QWidget* widget, const QString& folder)
{
    QCoreApplication::processEvents();
    return saveScreenshot(widget, folder);
}

// The bars lie horizontally, so the labels are on the first vertical axis; the result is null if
// that axis is not a category axis.
QBarCategoryAxis* labelAxis(const BarChartView& view)
{
    return qobject_cast<QBarCategoryAxis*>(view.chart()->axes(Qt::Vertical).value(0));
}

} // namespace

TEST(BarChartView, DrawsTheSeriesLabelsAndTitleItIsGiven)
{
    ChartSample s;
    BarChartView view;
    view.resize(600, 300);
    const BarChartData data = barChartData(s.view, s.sources());
    view.setBarData(data);

    EXPECT_EQ(view.objectName(), "ChartStapel");
    EXPECT_EQ(view.chart()->title(), "% of recommended intake for Breakfast DAG1");
    EXPECT_FALSE(view.chart()->legend()->isVisible());
    ASSERT_NE(labelAxis(view), nullptr);
    // Categories run upwards: the first nutrient is the last category, drawn on top.
    QStringList upwards = data.labels;
    std::reverse(upwards.begin(), upwards.end());
    EXPECT_EQ(readable(labelAxis(view)->categories()), upwards);
    // shownLabels keeps the data order even though the axis is reversed.
    EXPECT_EQ(view.shownLabels(), data.labels);

    EXPECT_EQ(view.barSet(0)->label(), "Series1");
    // Set labels count from one, so index 99 is "Series100".
    EXPECT_EQ(view.barSet(99)->label(), "Series100");
    EXPECT_EQ(view.barSet(0)->color(), QColor(Qt::blue));
    EXPECT_EQ(view.barSet(5)->color(), QColor(128, 255, 128));
    const int n = int(data.labels.size());
    // The first five sets mirror the data series in reverse: with n labels, value b sits at
    // position n - 1 - b.
    for (int k = 0; k < 5; ++k)
        for (int b = 0; b < n; ++b)
            EXPECT_FLOAT_EQ(float(view.barSet(k)->at(n - 1 - b)),
                            data.series[std::size_t(k)].values[std::size_t(b)]);
    // Set 5 has an entry for every label, all zero, as the sample uses no series for it.
    EXPECT_EQ(view.barSet(5)->count(), data.labels.size());
    EXPECT_EQ(view.barSet(5)->sum(), 0.0);

    // The value axis runs to 200 until setAxisMaximum changes it.
    EXPECT_EQ(view.valueAxis()->max(), 200);
    view.setAxisMaximum(300);
    EXPECT_EQ(view.valueAxis()->max(), 300);
    EXPECT_TRUE(view.valueAxis()->labelsVisible());

    // Missing values: one series, no numbers on the value axis; the old series are emptied.
    s.view.showMissingValues();
    const BarChartData missing = barChartData(s.view, s.sources());
    view.setBarData(missing);
    // The numbers are not drawn, but keep their room below the axis line.
    EXPECT_TRUE(view.valueAxis()->labelsVisible());
    EXPECT_EQ(view.valueAxis()->labelsColor().alpha(), 0);
    // Set 1, filled before, is emptied when the missing-values data arrive.
    EXPECT_EQ(view.barSet(1)->sum(), 0.0);
    EXPECT_EQ(view.chart()->title(), QString::fromUtf8("Antal livsmedel som saknar "
                                                       "näringsuppgift Breakfast DAG1"));
    EXPECT_TRUE(view.shownLabels().contains(QString::fromUtf8("Järn   1 st")));
}

TEST(BarChartView, EqualLabelsStaySeparateBars)
{
    BarChartView view;
    view.resize(600, 300);
    BarChartData data;
    data.labels = {"Energi 45%", "Energi 45%", "Protein 60%"};
    data.series.push_back({0, chartcolor::kBlue, {45, 45, 60}});
    view.setBarData(data);
    // Equal labels still give three categories, so no bar is merged with another.
    EXPECT_EQ(labelAxis(view)->count(), 3);
    EXPECT_EQ(readable(labelAxis(view)->categories()),
              (QStringList{"Protein 60%", "Energi 45%", "Energi 45%"}));
    // Reversed order puts Protein's 60 first.
    EXPECT_EQ(view.barSet(0)->at(0), 60);
}

TEST(BarChartView, PagesNeverHoldASingleBarAndFollowThePageButtons)
{
    BarChartView view;
    // At this height a page holds 7 bars; 9 labels give 2 pages, the second with N7 and N8.
    view.resize(600, 8 * kBarPixelHeight);
    view.show();
    BarChartData data;
    for (int i = 0; i < 9; ++i)
        data.labels << QStringLiteral("N%1 ").arg(i);
    data.series.push_back({0, chartcolor::kBlue, {}});
    // The first field picks the bar set, so this series is drawn in set 2.
    data.series.push_back({2, chartcolor::kGreen, {}});
    for (int i = 0; i < 9; ++i) {
        data.series[0].values.push_back(float(i));
        data.series[1].values.push_back(float(100 + i));
    }
    QSignalSpy pages(&view, &BarChartView::pageChanged);
    view.setBarData(data);

    auto* buttons = view.findChild<QWidget*>("SpinButton1");
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(view.barsPerPage(), 7);
    EXPECT_EQ(view.pageCount(), 2);
    EXPECT_TRUE(view.arePageButtonsShown());
    EXPECT_FALSE(buttons->isHidden());
    EXPECT_EQ(view.shownLabels().size(), 7);

    auto* down = buttons->findChild<QToolButton*>("SpinButton1Down");
    auto* up = buttons->findChild<QToolButton*>("SpinButton1Up");
    down->click();
    EXPECT_EQ(view.page(), 1);
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.at(0).at(0).toInt(), 1);
    EXPECT_EQ(view.shownLabels(), (QStringList{"N7 ", "N8 "}));
    ASSERT_EQ(view.barSet(2)->count(), 2);
    // Page 1 shows N8 then N7 from below, so set 2 holds 108 at 0 and 107 at 1, and set 0 holds 8
    // at 0.
    EXPECT_EQ(view.barSet(2)->at(1), 107); // the top bar is the last category
    EXPECT_EQ(view.barSet(0)->at(0), 8);
    // Clicking past the last page neither moves nor signals.
    down->click(); // no page after the last
    EXPECT_EQ(view.page(), 1);
    EXPECT_EQ(pages.count(), 1);

    // New data keep the page; fewer bars bring it back to the pages there are.
    data.series[0].values[8] = 50;
    view.setBarData(data);
    EXPECT_EQ(view.page(), 1);
    EXPECT_EQ(view.barSet(0)->at(0), 50);
    up->click();
    EXPECT_EQ(view.page(), 0);
    down->click();
    // With seven labels everything fits on one page, the page falls back to 0 and the buttons
    // hide.
    data.labels.removeLast();
    data.labels.removeLast();
    view.setBarData(data);
    EXPECT_EQ(view.page(), 0);
    EXPECT_FALSE(view.arePageButtonsShown());
    EXPECT_TRUE(buttons->isHidden());

    // A taller chart holds them all.
    data.labels << "N7 "
                << "N8 ";
    view.setBarData(data);
    // The page size follows a resize made after the data were set: 10 bar heights hold 9 bars, one
    // page.
    view.resize(600, 10 * kBarPixelHeight);
    EXPECT_EQ(view.barsPerPage(), 9);
    EXPECT_EQ(view.pageCount(), 1);
    EXPECT_TRUE(buttons->isHidden());
}

TEST(BarChartView, DrawsTheHundredPercentLine)
{
    BarChartView view;
    view.resize(500, 260);
    BarChartData data;
    data.labels << "A "
                << "B ";
    // Two labels and no series leave the plot area empty apart from the line.
    view.setBarData(data);
    view.show();
    const QImage image = drawn(view);
    const int x = view.hundredPercentLineX();
    const QRectF plot = view.chart()->plotArea();
    // Half way along an empty plot area (the axis maximum is 200).
    EXPECT_NEAR(x, plot.left() + plot.width() / 2, 2);
    const int y = int(plot.center().y());
    // The line is dark, while 6 pixels to its right the background stays light.
    EXPECT_LT(qGray(image.pixel(x, y)), 160);
    EXPECT_GT(qGray(image.pixel(x + 6, y)), 200);
}

TEST(EnergyPieView, DrawsSlicesWithMarksAndColours)
{
    ChartSample s;
    std::unique_ptr<EnergyPieView> actual(EnergyPieView::createActual());
    std::unique_ptr<EnergyPieView> ideal(EnergyPieView::createIdeal());
    EXPECT_EQ(actual->objectName(), "ChartEnergi");
    EXPECT_EQ(ideal->objectName(), "ChartEnergiRek");
    EXPECT_EQ(actual->series()->objectName(), "PieSeries1");
    EXPECT_EQ(ideal->series()->objectName(), "PieSeries2");
    EXPECT_FALSE(actual->chart()->legend()->isVisible());

    EnergyShares fat;
    // Only fat in the shares gives a single red slice marked 100%.
    fat.fat = 100;
    actual->setPieData(actualEnergyPie(fat, s.texts));
    EXPECT_EQ(actual->chart()->title(), QString::fromUtf8("Energifördelning VERKLIG"));
    ASSERT_EQ(actual->series()->count(), 1);
    EXPECT_EQ(actual->series()->slices()[0]->label(), "Fett 100%");
    EXPECT_EQ(actual->series()->slices()[0]->color(), QColor(Qt::red));
    EXPECT_TRUE(actual->series()->slices()[0]->isLabelVisible());

    EnergyShares drink;
    drink.protein = 10;
    drink.fat = 20;
    drink.carbohydrate = 60;
    drink.alcohol = 10;
    actual->setPieData(actualEnergyPie(drink, s.texts));
    ASSERT_EQ(actual->series()->count(), 4);
    EXPECT_EQ(actual->series()->slices()[0]->label(), "Prot 10%");
    EXPECT_EQ(actual->series()->slices()[0]->color(), QColor(0, 128, 0));
    // Alcohol is the fourth slice and is drawn yellow.
    EXPECT_EQ(actual->series()->slices()[3]->color(), QColor(Qt::yellow));
    // All-zero shares leave the series without slices.
    actual->setPieData(actualEnergyPie(EnergyShares{}, s.texts));
    EXPECT_EQ(actual->series()->count(), 0);

    // With 10 alcohol in the actual shares, the ideal pie gets a fourth slice, "Alko max 5%".
    ideal->setPieData(idealEnergyPie(IdealShares(), drink.alcohol, s.texts));
    ASSERT_EQ(ideal->series()->count(), 4);
    EXPECT_EQ(ideal->series()->slices()[3]->label(), "Alko max 5%");
}

TEST(EnergyPieView, IdealPieFollowsTheActualPie)
{
    QWidget window;
    EnergyPieView* actual = EnergyPieView::createActual(&window);
    EnergyPieView* ideal = EnergyPieView::createIdeal(&window);
    ideal->setGeometry(0, 300, 200, 180);
    actual->setGeometry(10, 300, 200, 180);
    // The follower is placed just right of the actual pie, at its y.
    actual->setFollower(ideal);
    window.show();
    // x 10 plus width 200 plus 8 gives 218.
    EXPECT_EQ(ideal->x(), 218);
    actual->resize(260, 180);
    // After widening to 260 the follower moves to 10 + 260 + 8 = 278 and keeps y 300.
    EXPECT_EQ(ideal->x(), 278);
    EXPECT_EQ(ideal->y(), 300);
}

// Pictures to look at: the bars of a breakfast in both label modes, a paged chart and the pies.
TEST(ChartScreenshots, BarsAndPiesWithSampleData)
{
    ChartSample s;
    const QString folder = test::screenshotFolder();

    BarChartView bars;
    bars.resize(560, 250);
    bars.setBarData(barChartData(s.view, s.sources()));
    bars.show();
    EXPECT_TRUE(saveDrawn(&bars, folder));

    // Toggling switches the label mode; the second toggle below returns it before the
    // missing-values chart.
    s.view.togglePercentLabels();
    bars.setObjectName("ChartStapel-percent");
    bars.setBarData(barChartData(s.view, s.sources()));
    EXPECT_TRUE(saveDrawn(&bars, folder));

    s.view.togglePercentLabels();
    s.view.showMissingValues();
    bars.setObjectName("ChartStapel-missing");
    bars.setBarData(barChartData(s.view, s.sources()));
    EXPECT_TRUE(saveDrawn(&bars, folder));

    // Back to bars for the whole day; at 200 pixels high the chart needs page buttons.
    s.view.showBars();
    s.view.setScope(ChartScope::Day);
    bars.setObjectName("ChartStapel-paged");
    bars.resize(560, 200);
    bars.setBarData(barChartData(s.view, s.sources()));
    EXPECT_TRUE(bars.arePageButtonsShown());
    EXPECT_TRUE(saveDrawn(&bars, folder));

    QWidget window;
    window.resize(560, 230);
    EnergyPieView* actual = EnergyPieView::createActual(&window);
    EnergyPieView* ideal = EnergyPieView::createIdeal(&window);
    actual->setGeometry(0, 0, 270, 230);
    // Both pies get the same geometry; setFollower then moves the ideal pie beside the actual one.
    ideal->setGeometry(0, 0, 270, 230);
    actual->setFollower(ideal);
    // Shares are taken for the meal scope of the sample.
    const EnergyShares& shares = chartEnergyShares(ChartScope::Meal, s.calc, s.totals);
    actual->setPieData(actualEnergyPie(shares, s.texts));
    // With alcohol, for the longest mark ("Alko max 5%").
    ideal->setPieData(idealEnergyPie(IdealShares(), 10.0f, s.texts));
    window.show();
    EXPECT_TRUE(saveDrawn(actual, folder));
    EXPECT_TRUE(saveDrawn(ideal, folder));
}
