// Qt Charts drawings of the review figures, each with its numbers in a table.
#include "dialogs/Statistics.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <vector>

#include "review/LocalDays.h"
#include "ui/Latin1.h"

namespace glyphora {

namespace {

using review::DayCount;

// "15 Apr": short enough for thirty labels side by side.
QString ShortDay(std::int64_t day) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string iso = review::FormatDay(day);
    const int month = std::stoi(iso.substr(5, 2));
    return QString("%1 %2").arg(std::stoi(iso.substr(8, 2))).arg(kMonths[month - 1]);
}

QString Percent(std::optional<double> share) {
    return share ? QString::number(*share * 100, 'f', 1) + " %" : QString("-");
}

QTableWidget* Table(const QStringList& headers, const std::vector<QStringList>& rows,
                    const char* name) {
    auto* table = new QTableWidget(static_cast<int>(rows.size()), headers.size());
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < headers.size(); ++c) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    table->resizeColumnsToContents();
    // As wide as its columns and the scroll bar; the chart takes the rest of the page.
    table->setFixedWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() +
                         table->verticalScrollBar()->sizeHint().width() + 4);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QChartView* View(QChart* chart, const char* name) {
    chart->legend()->hide();
    auto* view = new QChartView(chart);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(520, 320);
    return view;
}

QWidget* Page(QChartView* chart, QTableWidget* table) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(chart, 1);
    layout->addWidget(table);
    return page;
}

// A bar for each day, with the day under every fifth bar so the labels stay readable.
QWidget* DaysPage(const std::vector<DayCount>& days, const QString& title, const QString& what,
                  const char* chartName, const char* tableName) {
    auto* bars = new QBarSet(what);
    QStringList labels;
    std::vector<QStringList> rows;
    int highest = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        *bars << days[i].count;
        highest = std::max(highest, days[i].count);
        labels << (i % 5 == 0 || i + 1 == days.size() ? ShortDay(days[i].day)
                                                      : QString(i, QChar(' ')));
        rows.push_back({ToQt(review::FormatDay(days[i].day)), QString::number(days[i].count)});
    }
    auto* series = new QBarSeries;
    series->append(bars);
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    // A label spans five bars; the bars between have none.
    x->setTruncateLabels(false);
    x->setGridLineVisible(false);
    auto* y = new QValueAxis;
    y->setRange(0, std::max(highest, 4));
    y->setLabelFormat("%d");
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return Page(View(chart, chartName), Table({"Day", what}, rows, tableName));
}

QWidget* RetentionPage(const review::ReviewStatistics& stats, double desired) {
    auto* measured = new QLineSeries;
    measured->setName("True retention");
    auto* points = new QScatterSeries;
    points->setMarkerSize(7);
    auto* target = new QLineSeries;
    target->setName("Desired");
    target->setPen(QPen(QColor(0xb0, 0x3a, 0x2e), 1, Qt::DashLine));
    QStringList labels;
    std::vector<QStringList> rows;
    double lowest = desired * 100;
    const auto& weeks = stats.retentionByWeek;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const auto share = review::Retention(weeks[i].recalled, weeks[i].reviews);
        // Every other week named, so that the names do not run into each other.
        labels << (i % 2 == weeks.size() % 2 ? QString(i, QChar(' '))
                                             : ShortDay(weeks[i].firstDay));
        if (share) {
            measured->append(static_cast<double>(i), *share * 100);
            points->append(static_cast<double>(i), *share * 100);
            lowest = std::min(lowest, *share * 100);
        }
        target->append(static_cast<double>(i), desired * 100);
        rows.push_back({"from " + ShortDay(weeks[i].firstDay), QString::number(weeks[i].reviews),
                        QString::number(weeks[i].recalled), Percent(share)});
    }
    auto* chart = new QChart;
    chart->setTitle("True retention by week (words seen on an earlier day)");
    chart->addSeries(target);
    chart->addSeries(measured);
    chart->addSeries(points);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    x->setTruncateLabels(false);
    auto* y = new QValueAxis;
    // From a multiple of ten below the lowest week, in steps of 5 or 10 points.
    const double bottom = std::max(0.0, std::floor(lowest / 10) * 10 - 10);
    const int span = static_cast<int>(100 - bottom);
    y->setRange(bottom, 100);
    y->setTickCount(span / (span > 40 ? 10 : 5) + 1);
    y->setLabelFormat("%d %%");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(target), static_cast<QAbstractSeries*>(measured),
          static_cast<QAbstractSeries*>(points)}) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return Page(View(chart, "chartRetention"),
                Table({"Week", "Ratings", "Recalled", "Retention"}, rows, "tblRetention"));
}

QWidget* WordsPage(const review::ReviewStatistics& stats) {
    auto* pie = new QPieSeries;
    const std::pair<const char*, int> kinds[] = {
        {"New", stats.newWords}, {"Learning", stats.learningWords}, {"Mature", stats.matureWords}};
    const QColor colors[] = {QColor(0xc8, 0x9b, 0x3c), QColor(0x5b, 0x7d, 0xb1),
                             QColor(0x2b, 0x3a, 0x55)};
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const auto& [name, count] = kinds[i];
        if (count > 0) {
            QPieSlice* slice = pie->append(QString("%1 %2").arg(name).arg(count), count);
            slice->setBrush(colors[i]);
            slice->setLabelVisible(true);
        }
        rows.push_back({name, QString::number(count)});
    }
    auto* chart = new QChart;
    chart->setTitle(QString("Words: new, learning and mature (an interval of %1 days or more)")
                        .arg(review::kMatureDays));
    chart->addSeries(pie);
    return Page(View(chart, "chartWords"), Table({"Words", "Count"}, rows, "tblWords"));
}

} // namespace

Statistics::Statistics(const review::ReviewStatistics& stats, double desiredRetention,
                       const std::string& dictionaryName, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmStatistics");
    setWindowTitle("Statistics - " + ToQt(dictionaryName));

    const auto retention = review::Retention(stats.recalledReviews, stats.seenReviews);
    auto* summary =
        new QLabel(QString("Due today: %1    Reviews today: %2    True retention: %3 (%4 of %5)")
                       .arg(stats.duePerDay.empty() ? 0 : stats.duePerDay.front().count)
                       .arg(stats.reviewsPerDay.empty() ? 0 : stats.reviewsPerDay.back().count)
                       .arg(Percent(retention))
                       .arg(stats.recalledReviews)
                       .arg(stats.seenReviews),
                   this);
    summary->setObjectName("lblSummary");

    pages_ = new QTabWidget(this);
    pages_->setObjectName("tabStatistics");
    pages_->addTab(DaysPage(stats.reviewsPerDay, "Reviews per day, the last 30 days", "Reviews",
                            "chartReviews", "tblReviews"),
                   "Reviews");
    pages_->addTab(DaysPage(stats.duePerDay,
                            "Words due per day, the next 30 days (today with "
                            "the overdue ones)",
                            "Due", "chartDue", "tblDue"),
                   "Due");
    pages_->addTab(RetentionPage(stats, desiredRetention), "Retention");
    pages_->addTab(WordsPage(stats), "Words");

    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmdClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    resize(860, 460);
}

} // namespace glyphora
