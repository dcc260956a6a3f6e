/*
 * Draws nutrient amounts as horizontal stacked bars, one bar per label, and pages them when the
 * view is too short to hold them all. setBarData takes a complete BarChartData, maps each data
 * series onto one of the fixed bar sets by its index and recolours the sets. showPage then feeds
 * only the current page's labels and values into the chart and writes just what changed. The page
 * size is recomputed on each resize and whenever the number of bars changes; the up and down
 * buttons step through the pages, and each page change emits pageChanged. drawForeground adds a
 * vertical line at 100 % over the plot.
 */
#include "calc/barchartview.h"

#include "calc/chartcolors.h"
#include "calc/ownchart.h"
#include "languages/sharedtexts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace velmora {

namespace {

// Axis labels are drawn as rich text, which would fold the blanks that line up the amounts;
// fixed blanks keep them. Category labels must also differ, but two nutrients can get the same
// label (kJ and kcal both at "Energi 45%"): zero-width spaces keep them apart unseen.
QStringList axisLabels(const QStringList& labels)
{
    QStringList out;
    out.reserve(labels.size());
    for (const QString& label : labels) {
        QString l = label;
        l.replace(QLatin1Char(' '), QChar(0x00A0));
        // Each repeat of a label gets one more zero-width space than the one before, so a third
        // equal label ends with two and every category stays distinct.
        while (out.contains(l))
            l += QChar(0x200B);
        out << l;
    }
    return out;
}

// Value axis steps that give a handful of readable numbers for any zoom.
double tickInterval(int maximum)
{
    if (maximum <= 100)
        return 10;
    if (maximum <= 500)
        return 50;
    // Above 500, the step is 100 for each started thousand: 1000 gives 100, and 2500 gives
    // (2500+999)/1000 = 3, so 300. Like the branches above, this keeps the axis at no more than
    // ten steps.
    return 100.0 * ((maximum + 999) / 1000);
}

} // namespace

BarChartView::BarChartView(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("ChartStapel"));
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    setFrameShape(QFrame::NoFrame);

    mChart = new QChart;
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->legend()->hide();
    mChart->setMargins(QMargins(4, 4, 28, 2));
    mChart->setBackgroundRoundness(0);
    mChart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont titleFont = mChart->titleFont();
    titleFont.setBold(true);
    mChart->setTitleFont(titleFont);
    mChart->setTitle(SharedTexts::initial().barTitleStart);
    setOwnChart(this, mChart);

    mSeries = new QHorizontalStackedBarSeries(mChart);
    mSeries->setName(QStringLiteral("ChartStapelSeries"));
    mSeries->setBarWidth(0.7);
    mSeries->setLabelsVisible(false);
    // One bar set exists for each possible series. The sets are created once and kept: setBarData
    // only recolours them and showPage only rewrites their values.
    for (int k = 0; k < kBarSeriesCount; ++k) {
        auto* set = new QBarSet(QStringLiteral("Series%1").arg(k + 1));
        set->setObjectName(set->label());
        const QColor color = toQColor(barSeriesColor(k));
        set->setColor(color);
        set->setBorderColor(color);
        set->setPen(Qt::NoPen);
        mSets[std::size_t(k)] = set;
    }
    mSeries->append(QList<QBarSet*>(mSets.begin(), mSets.end()));
    mChart->addSeries(mSeries);

    // Axis lines in black, as the 100 % line repeats the label axis line.
    const QPen axisPen(Qt::black, 1);

    mLabelAxis = new QBarCategoryAxis(mChart);
    mLabelAxis->setGridLineVisible(false);
    mLabelAxis->setLineVisible(true);
    mLabelAxis->setLinePen(axisPen);
    mLabelAxis->setTruncateLabels(false);
    // A fixed-pitch font lets the non-breaking blanks in the labels line the amounts up in
    // columns.
    QFont labelFont(QStringLiteral("DejaVu Sans Mono"));
    labelFont.setStyleHint(QFont::Monospace);
    labelFont.setPointSizeF(8);
    mLabelAxis->setLabelsFont(labelFont);
    mChart->addAxis(mLabelAxis, Qt::AlignLeft);
    mSeries->attachAxis(mLabelAxis);

    mValueAxis = new QValueAxis(mChart);
    mValueAxis->setLabelFormat(QStringLiteral("%.0f"));
    mValueAxis->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks anchored at zero start the numbers at 0 and step by the interval that
    // setAxisMaximum sets.
    mValueAxis->setTickAnchor(0);
    mValueAxis->setLinePen(axisPen);
    QFont valueFont = mValueAxis->labelsFont();
    valueFont.setPointSizeF(7.5);
    mValueAxis->setLabelsFont(valueFont);
    // The axis's own label colour is kept, so setBarData can bring the numbers back after hiding
    // them with transparency.
    mValueLabelColor = mValueAxis->labelsColor();
    mChart->addAxis(mValueAxis, Qt::AlignBottom);
    mSeries->attachAxis(mValueAxis);
    setAxisMaximum(kStartAxisMaximum);

    mPageButtons = new QWidget(this);
    mPageButtons->setObjectName(QStringLiteral("SpinButton1"));
    auto* layout = new QVBoxLayout(mPageButtons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mUpButton = new QToolButton(mPageButtons);
    mUpButton->setObjectName(QStringLiteral("SpinButton1Up"));
    mUpButton->setArrowType(Qt::UpArrow);
    mDownButton = new QToolButton(mPageButtons);
    mDownButton->setObjectName(QStringLiteral("SpinButton1Down"));
    mDownButton->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {mUpButton, mDownButton}) {
        b->setFixedSize(20, 18);
        // Auto-repeat lets a held button keep paging.
        b->setAutoRepeat(true);
        layout->addWidget(b);
    }
    connect(mUpButton, &QToolButton::clicked, this, &BarChartView::previousPage);
    connect(mDownButton, &QToolButton::clicked, this, &BarChartView::nextPage);
    mPageButtons->hide();

    // -1 marks a bar set with no data series; such a set shows zero values and its default colour.
    mSeriesEntry.fill(-1);
}

void BarChartView::setTitle(const QString& title)
{
    if (mChart->title() != title)
        mChart->setTitle(title);
}

void BarChartView::setAxisMaximum(int maximum)
{
    mData.axisMaximum = maximum;
    // Range and ticks are set only when they differ, but the viewport is repainted anyway, because
    // the 100 % line moves with the maximum.
    if (mValueAxis->max() != maximum || mValueAxis->min() != 0) {
        mValueAxis->setRange(0, maximum);
        mValueAxis->setTickInterval(tickInterval(maximum));
    }
    viewport()->update();
}

void BarChartView::setBarData(const BarChartData& data)
{
    // This is compared before mData is replaced: only a change in the bar count needs a new page
    // layout, and an equal count just refills the current page.
    const bool barCountChanged = data.labels.size() != mData.labels.size();
    mData = data;
    mSeriesEntry.fill(-1);
    for (std::size_t i = 0; i < mData.series.size(); ++i) {
        const int k = mData.series[i].index;
        // A series whose index falls outside the fixed sets is dropped; when two series share an
        // index, the later one wins.
        if (k >= 0 && k < kBarSeriesCount)
            mSeriesEntry[std::size_t(k)] = int(i);
    }
    // The period view colours its series by day, the other views by series number.
    for (int k = 0; k < kBarSeriesCount; ++k) {
        const int entry = mSeriesEntry[std::size_t(k)];
        const QColor color =
            toQColor(entry >= 0 ? mData.series[std::size_t(entry)].color : barSeriesColor(k));
        QBarSet* set = mSets[std::size_t(k)];
        if (set->color() != color) {
            set->setColor(color);
            set->setBorderColor(color);
        }
    }
    setTitle(mData.title);
    setAxisMaximum(mData.axisMaximum);
    // Without its numbers the axis keeps their room: hidden labels would let the plot run to
    // the chart's lower edge and cut the axis line off.
    const QColor labelColor = mData.valueLabelsShown ? mValueLabelColor : QColor(Qt::transparent);
    if (mValueAxis->labelsColor() != labelColor)
        mValueAxis->setLabelsColor(labelColor);
    // repaginate ends in showPage itself, so both branches refresh the bars.
    if (barCountChanged)
        repaginate();
    else
        showPage();
}

int BarChartView::pageCount() const
{
    return velmora::pageCount(mBarsPerPage, int(mData.labels.size()));
}

bool BarChartView::arePageButtonsShown() const
{
    return velmora::arePageButtonsShown(mBarsPerPage, int(mData.labels.size()));
}

void BarChartView::setPage(int page)
{
    // A page past either end is clamped to the nearest valid page, so the buttons stop at the
    // ends; staying on the same page emits nothing.
    const int clamped = std::clamp(page, 0, pageCount() - 1);
    if (clamped == mPage)
        return;
    mPage = clamped;
    showPage();
    Q_EMIT pageChanged(mPage);
}

void BarChartView::previousPage()
{
    setPage(mPage - 1);
}

void BarChartView::nextPage()
{
    setPage(mPage + 1);
}

QStringList BarChartView::shownLabels() const
{
    const int n = int(mData.labels.size());
    // A page size of zero or less means no paging, so all labels are shown.
    if (mBarsPerPage <= 0)
        return mData.labels;
    // For example, with 25 labels at 10 per page, page 2 starts at 20 and min(10, 5) takes the
    // last five labels.
    const int first = std::min(mPage * mBarsPerPage, n);
    return mData.labels.mid(first, std::min(mBarsPerPage, n - first));
}

int BarChartView::hundredPercentLineX() const
{
    // The chart fills the scene one to one, so scene and widget pixels are the same.
    const QRectF plot = mChart->mapToScene(mChart->plotArea()).boundingRect();
    return velmora::hundredPercentLineX(int(plot.left()), int(plot.width()), mData.axisMaximum);
}

void BarChartView::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    placePageButtons();
    // A resize changes how many bars fit, so the page size and the button position follow the new
    // size.
    repaginate();
}

void BarChartView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = mChart->mapToScene(mChart->plotArea()).boundingRect();
    // Nothing is drawn before the plot has a width, or when the axis has no positive maximum.
    if (plot.width() <= 0 || mData.axisMaximum <= 0)
        return;
    const int x =
        velmora::hundredPercentLineX(int(plot.left()), int(plot.width()), mData.axisMaximum);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The label axis's pen gives the line the same black 1 px look as the axis line.
    painter->setPen(mLabelAxis->linePen());
    painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter->restore();
}

void BarChartView::repaginate()
{
    const int n = int(mData.labels.size());
    const int perPage = velmora::barsPerPage(height(), n);
    const int oldPage = mPage;
    mBarsPerPage = perPage;
    // The current page is kept where possible and clamped when fewer pages remain; pageChanged
    // fires only if that moved it.
    mPage = std::clamp(mPage, 0, pageCount() - 1);
    mPageButtons->setVisible(arePageButtonsShown());
    showPage();
    if (mPage != oldPage)
        Q_EMIT pageChanged(mPage);
}

void BarChartView::showPage()
{
    const int n = int(mData.labels.size());
    // This takes the same window of labels as shownLabels: without paging, all n bars from the
    // first.
    const int first = mBarsPerPage > 0 ? std::min(mPage * mBarsPerPage, n) : 0;
    const int count = mBarsPerPage > 0 ? std::min(mBarsPerPage, n - first) : n;

    // A category axis cannot be reversed, and categories run upwards: the page is fed bottom
    // bar first, so that the first nutrient is on top.
    QStringList pageLabels = mData.labels.mid(first, count);
    std::reverse(pageLabels.begin(), pageLabels.end());
    const QStringList categories = axisLabels(pageLabels);
    // Categories are set again only when their text differs, so an unchanged page leaves the axis
    // alone.
    if (categories != mShownCategories) {
        mShownCategories = categories;
        mLabelAxis->setCategories(categories);
    }

    // Only values that differ are written: each write makes the series lay its bars out again.
    for (int k = 0; k < kBarSeriesCount; ++k) {
        QBarSet* set = mSets[std::size_t(k)];
        const int entry = mSeriesEntry[std::size_t(k)];
        const std::vector<float>* values =
            entry >= 0 ? &mData.series[std::size_t(entry)].values : nullptr;
        auto valueAt = [&](int bar) -> qreal {
            // Bars are fed bottom first, so bar b reads value first+count-1-b. With first 10 and
            // count 5, bar 0 takes value 14 and bar 4 takes value 10, which puts the page's first
            // label on top. Missing values and sets without a series give 0.
            const int i = first + count - 1 - bar;
            return values && i < int(values->size()) ? qreal((*values)[std::size_t(i)]) : 0.0;
        };
        // When the bar count differs, the set is emptied and refilled in one append; otherwise
        // only the values that changed are replaced below.
        if (set->count() != count) {
            QList<qreal> list;
            list.reserve(count);
            for (int b = 0; b < count; ++b)
                list << valueAt(b);
            if (set->count() > 0)
                set->remove(0, set->count());
            set->append(list);
            continue;
        }
        for (int b = 0; b < count; ++b) {
            const qreal v = valueAt(b);
            if (set->at(b) != v)
                set->replace(b, v);
        }
    }
    viewport()->update();
}

void BarChartView::placePageButtons()
{
    mPageButtons->adjustSize();
    // The buttons are pinned 4 px in from the right edge and 24 px down. Being 20 px wide, they
    // sit inside the chart's right margin of 28 px.
    mPageButtons->move(width() - mPageButtons->width() - 4, 24);
}

} // namespace velmora
