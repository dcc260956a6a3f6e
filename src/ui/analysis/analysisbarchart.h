#pragma once

#include "analysis/analysischarts.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QBarCategoryAxis;
class QChart;
class QChartView;
class QHorizontalStackedBarSeries;
class QSpinBox;
class QValueAxis;

namespace velmora {

// A horizontal bar chart of the analysis windows: one bar per entry, the first on top, each in
// its own colour, labelled in a fixed-width font so that the right-aligned numbers of the labels
// line up. With paging on, as many bars as fit at 28 pixels each are shown and the page box
// `SpinButton1` pages through the rest. It only draws what core computed.
class AnalysisBarChart : public QWidget
{
    Q_OBJECT

public:
    // A chart whose view has the given object name.
    explicit AnalysisBarChart(const QString& objectName, QWidget* parent = nullptr);

    // Shows bars; the value axis runs to `axisMaximum`, or a little past the longest bar when
    // that is 0.
    void setBars(const std::vector<AnalysisBar>& bars, double axisMaximum = 0.0);
    // Sets the chart title.
    void setTitle(const QString& title);
    // Turns paging by the chart's height on.
    void setPaging(bool on);

    // The labels of the bars shown, top to bottom.
    QStringList shownLabels() const;
    // The lengths of the bars shown, top to bottom.
    std::vector<double> shownValues() const;
    // The page shown, from 0, and the number of pages.
    int page() const { return mPage; }
    int pageCount() const;
    // Shows a page (clamped to the pages there are).
    void setPage(int page);
    // The chart view.
    QChartView* view() const { return mView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void repaginate();
    void showPage();
    void placePlotArea();

    QChartView* mView;
    QChart* mChart;
    QHorizontalStackedBarSeries* mSeries = nullptr;
    QBarCategoryAxis* mLabelAxis = nullptr;
    QValueAxis* mValueAxis = nullptr;
    QSpinBox* mPageBox;
    std::vector<AnalysisBar> mBars;
    double mAxisMaximum = 0.0;
    bool mPaging = false;
    int mPerPage = 0;
    int mPage = 0;
    int mShownFirst = 0;
    int mShownCount = 0;
    int mLabelWidth = 0;
};

} // namespace velmora
