/*
 * Draws a horizontal stacked bar chart that can page through its bars. setBars stores the bars and
 * calls repaginate, which does several things. It works out how many bars fit in the view's height
 * when paging is on, shows or hides the page box, clamps the page and calls showPage. showPage
 * rebuilds the bar sets and category labels for the current slice, measures the widest label and
 * calls placePlotArea so the plot sits right of it. mPerPage, mPage, mShownFirst and mShownCount
 * are shared by these steps and by shownLabels and shownValues, so they must be set before those
 * are read.
 */
#include "analysis/analysisbarchart.h"

#include "calc/chartcolors.h"
#include "calc/ownchart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace velmora {

namespace {

// Height of the chart outside its plot area (title and axis), left out of the paging.
constexpr int kChartFrameHeight = 70;

} // namespace

AnalysisBarChart::AnalysisBarChart(const QString& objectName, QWidget* parent)
    : QWidget(parent), mView(new QChartView(this)), mChart(new QChart), mPageBox(new QSpinBox(this))
{
    mView->setObjectName(objectName);
    mView->setRenderHint(QPainter::Antialiasing, true);
    mView->setFrameShape(QFrame::NoFrame);
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->legend()->hide();
    mChart->setBackgroundRoundness(0);
    mChart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont titleFont = mChart->titleFont();
    titleFont.setBold(true);
    mChart->setTitleFont(titleFont);
    setOwnChart(mView, mChart);
    // The plot area is set by hand, so any change of the chart's geometry must place it again, or
    // the plot keeps its old rectangle.
    connect(mChart, &QGraphicsWidget::geometryChanged, this, &AnalysisBarChart::placePlotArea);

    // The series and both axes are made once here and reused by every page; showPage only swaps
    // their contents.
    mSeries = new QHorizontalStackedBarSeries(mChart);
    mSeries->setBarWidth(0.7);
    mChart->addSeries(mSeries);
    mLabelAxis = new QBarCategoryAxis(mChart);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    mLabelAxis->setLabelsFont(fixed);
    mLabelAxis->setGridLineVisible(false);
    // A cut label would lose the amount at its end; the plot narrows instead.
    mLabelAxis->setTruncateLabels(false);
    mChart->addAxis(mLabelAxis, Qt::AlignLeft);
    mSeries->attachAxis(mLabelAxis);
    mValueAxis = new QValueAxis(mChart);
    // Axis numbers are shown as whole numbers.
    mValueAxis->setLabelFormat(QStringLiteral("%.0f"));
    mChart->addAxis(mValueAxis, Qt::AlignBottom);
    mSeries->attachAxis(mValueAxis);

    mPageBox->setObjectName(QStringLiteral("SpinButton1"));
    mPageBox->setMinimum(1);
    mPageBox->setPrefix(QStringLiteral("Sida "));
    mPageBox->hide();
    // The box counts pages from 1 and setPage from 0. The box's signals are blocked whenever
    // repaginate and showPage set it, so that their own updates do not call setPage again.
    connect(mPageBox, &QSpinBox::valueChanged, this, [this](int value) { setPage(value - 1); });

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(mPageBox);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(mView, 1);
}

void AnalysisBarChart::setBars(const std::vector<AnalysisBar>& bars, double axisMaximum)
{
    mBars = bars;
    mAxisMaximum = axisMaximum;
    repaginate();
}

void AnalysisBarChart::setTitle(const QString& title)
{
    if (mChart->title() != title)
        mChart->setTitle(title);
}

void AnalysisBarChart::setPaging(bool on)
{
    mPaging = on;
    repaginate();
}

int AnalysisBarChart::pageCount() const
{
    // With paging off mPerPage is 0, and the count comes from the free function of the namespace,
    // not from this member.
    return velmora::pageCount(mPerPage, int(mBars.size()));
}

void AnalysisBarChart::setPage(int page)
{
    // For example, with 3 pages a request for page 5 shows page 2; with no bars the upper bound is
    // 0.
    const int clamped = std::clamp(page, 0, std::max(0, pageCount() - 1));
    // A page already shown is not rebuilt, but an empty showing always is, so the first call after
    // new bars still draws.
    if (clamped == mPage && mShownCount > 0)
        return;
    mPage = clamped;
    showPage();
}

QStringList AnalysisBarChart::shownLabels() const
{
    QStringList out;
    for (int i = 0; i < mShownCount; ++i)
        out << mBars[std::size_t(mShownFirst + i)].label;
    return out;
}

std::vector<double> AnalysisBarChart::shownValues() const
{
    std::vector<double> out;
    for (int i = 0; i < mShownCount; ++i)
        out.push_back(mBars[std::size_t(mShownFirst + i)].value);
    return out;
}

void AnalysisBarChart::placePlotArea()
{
    // The plot starts right of the widest label, so that no label is cut.
    const QSizeF size = mChart->size();
    // The top margin is 12 pixels without a title, or the title font's height plus 16 with one.
    const int top =
        mChart->title().isEmpty() ? 12 : QFontMetrics(mChart->titleFont()).height() + 16;
    const int left = mLabelWidth + 20;
    constexpr int kBottom = 36;
    constexpr int kRight = 24;
    // The plot is placed only when it has room: the width must exceed left + 64 and the height top
    // + 56. Otherwise the previous plot area stays.
    if (size.width() > left + kRight + 40 && size.height() > top + kBottom + 20)
        mChart->setPlotArea(
            QRectF(left, top, size.width() - left - kRight, size.height() - top - kBottom));
}

void AnalysisBarChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePlotArea();
    // Only the page size depends on the height, so without paging a resize does not rebuild the
    // bars.
    if (mPaging)
        repaginate();
}

void AnalysisBarChart::repaginate()
{
    const int count = int(mBars.size());
    // The height left after the chart's frame, floored at 0, sets the page size. A page size of 0
    // means every bar is on one page.
    mPerPage = mPaging ? barsPerPage(std::max(0, mView->height() - kChartFrameHeight), count) : 0;
    const bool paged = arePageButtonsShown(mPerPage, count);
    mPageBox->setVisible(paged);
    // Lowering the maximum can clamp the box's value, which must not reach setPage.
    mPageBox->blockSignals(true);
    // The box's minimum is 1, so the maximum is kept at least 1 even with no pages.
    mPageBox->setMaximum(std::max(1, pageCount()));
    mPageBox->blockSignals(false);
    // Keeps the page valid when fewer bars now fill fewer pages.
    mPage = std::clamp(mPage, 0, std::max(0, pageCount() - 1));
    showPage();
}

void AnalysisBarChart::showPage()
{
    const int count = int(mBars.size());
    // For example, with 10 per page, 23 bars and page 2, the first bar shown is 20 and 3 bars are
    // shown. With paging off, all bars from 0 are shown.
    mShownFirst = mPerPage > 0 ? mPage * mPerPage : 0;
    mShownCount = mPerPage > 0 ? std::min(mPerPage, count - mShownFirst) : count;
    mShownCount = std::max(0, mShownCount);
    mPageBox->blockSignals(true);
    mPageBox->setValue(mPage + 1);
    mPageBox->blockSignals(false);

    // The series and axes stay for the run; a page's bars replace the sets of the last one.
    mSeries->clear();
    QStringList categories;
    double longest = 0.0;
    // Category 0 is drawn at the bottom: the first bar goes last.
    for (int i = mShownCount - 1; i >= 0; --i) {
        const AnalysisBar& bar = mBars[std::size_t(mShownFirst + i)];
        // The labels line up their numbers with blanks, which the axis would collapse; equal
        // labels would share one category.
        QString category = bar.label;
        category.replace(QLatin1Char(' '), QChar(0x00A0));
        // Duplicates get one zero-width space more per repeat, for example "A" then "A" plus one
        // and "A" plus two, so each keeps its own category while looking the same.
        while (categories.contains(category))
            category += QChar(0x200B);
        categories << category;
        // The longest shown bar sets the automatic axis range below.
        longest = std::max(longest, bar.value);
    }
    // Each bar gets its own set so that it can have its own colour. It holds its value only in its
    // own category and 0 in the others, so every category shows one bar.
    for (int i = mShownCount - 1; i >= 0; --i) {
        const AnalysisBar& bar = mBars[std::size_t(mShownFirst + i)];
        auto* set = new QBarSet(QString());
        set->setColor(toQColor(bar.color));
        set->setBorderColor(Qt::black);
        for (int c = 0; c < mShownCount; ++c)
            set->append(c == mShownCount - 1 - i ? std::max(0.0, bar.value) : 0.0);
        mSeries->append(set);
    }
    mLabelAxis->clear();
    mLabelAxis->append(categories);
    // The label width is measured in the axis font after the new categories are in, so
    // placePlotArea can leave room for them.
    mLabelWidth = 0;
    const QFontMetrics metrics(mLabelAxis->labelsFont());
    for (const QString& category : categories)
        mLabelWidth = std::max(mLabelWidth, metrics.horizontalAdvance(category));
    placePlotArea();
    // A positive maximum fixes the range across calls; otherwise the range runs 5% past the
    // longest bar, at least to 1, and is then rounded by applyNiceNumbers. For example, a longest
    // bar of 40 gives 42 before rounding.
    if (mAxisMaximum > 0.0) {
        mValueAxis->setRange(0.0, mAxisMaximum);
    } else {
        mValueAxis->setRange(0.0, std::max(1.0, longest * 1.05));
        mValueAxis->applyNiceNumbers();
    }
}

} // namespace velmora
