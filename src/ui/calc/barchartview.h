#pragma once

#include "calc/chartdata.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QStringList>
#include <array>

class QBarCategoryAxis;
class QBarSet;
class QHorizontalStackedBarSeries;
class QToolButton;
class QValueAxis;

namespace velmora {

// The result bar chart `ChartStapel`: one horizontal stacked bar per selected nutrient, built
// from 100 series `Series1`..`Series100`, with the page buttons `SpinButton1` in its top right
// corner and the vertical 100 % line. It only draws what core computed: the chart keeps its
// series and axes for the run and changes only the values, labels and title that differ, so a
// refresh after every key press stays cheap.
class BarChartView : public QChartView
{
    Q_OBJECT

public:
    explicit BarChartView(QWidget* parent = nullptr);

    // Shows a recalculation's bars: title, labels, the points of every series, axis maximum and
    // whether the value axis has numbers. The page stays where it was while it still exists.
    void setBarData(const BarChartData& data);
    // Sets the value axis maximum ("Zoom -" and "Zoom +").
    void setAxisMaximum(int maximum);
    // Sets the title (before the first recalculation and after a language switch).
    void setTitle(const QString& title);

    // The bars shown on a page: 0 or less means every bar on one page.
    int barsPerPage() const { return mBarsPerPage; }
    // The page shown, from 0.
    int page() const { return mPage; }
    // The number of pages.
    int pageCount() const;
    // Shows a page (clamped to the pages there are).
    void setPage(int page);
    // Whether the page buttons are shown (there are more bars than fit one page).
    bool arePageButtonsShown() const;

    // The labels of the bars on the shown page, top to bottom.
    QStringList shownLabels() const;
    // Series k (0..99), `Series<k + 1>`.
    QBarSet* barSet(int index) const { return mSets[std::size_t(index)]; }
    // The value axis.
    QValueAxis* valueAxis() const { return mValueAxis; }
    // The x position, in widget pixels, of the 100 % line as last drawn.
    int hundredPercentLineX() const;

public Q_SLOTS:
    // `SpinButton1` up: the page before.
    void previousPage();
    // `SpinButton1` down: the page after.
    void nextPage();

Q_SIGNALS:
    // The shown page changed (page buttons, resizing or new data).
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void repaginate();
    void showPage();
    void placePageButtons();

    QChart* mChart = nullptr;
    QHorizontalStackedBarSeries* mSeries = nullptr;
    std::array<QBarSet*, kBarSeriesCount> mSets{};
    QBarCategoryAxis* mLabelAxis = nullptr;
    QValueAxis* mValueAxis = nullptr;
    QColor mValueLabelColor;
    QWidget* mPageButtons = nullptr;
    QToolButton* mUpButton = nullptr;
    QToolButton* mDownButton = nullptr;

    BarChartData mData;
    // For each of the 100 series, its entry in mData.series or -1 when it has no points.
    std::array<int, kBarSeriesCount> mSeriesEntry{};
    QStringList mShownCategories;
    int mBarsPerPage = 0;
    int mPage = 0;
};

} // namespace velmora
