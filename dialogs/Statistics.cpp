// Qt Charts drawings of the review figures, each with its numbers in a table.
#include "dialogs/Statistics.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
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

// A bar for each day, with the day under every fifth bar so the labels stay readable; the
// table may hold a column more than the chart.
QWidget* DaysPage(const std::vector<DayCount>& days, const QString& title, const QString& what,
                  const char* chartName, const char* tableName,
                  const std::vector<QString>& extraColumn = {}, const QString& extraName = {}) {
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
        if (i < extraColumn.size())
            rows.back() << extraColumn[i];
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
    QStringList headers{QObject::tr("Day"), what};
    if (!extraColumn.empty())
        headers << extraName;
    return Page(View(chart, chartName), Table(headers, rows, tableName));
}

// Minutes spent answering each day, and the seconds a word took on average.
QWidget* TimePage(const std::vector<review::DayTime>& days) {
    std::vector<DayCount> minutes;
    std::vector<QString> perWord;
    for (const review::DayTime& day : days) {
        minutes.push_back({day.day, static_cast<int>((day.milliseconds + 30000) / 60000)});
        perWord.push_back(day.answers > 0 ? QString::number(static_cast<double>(day.milliseconds) /
                                                                1000.0 / day.answers,
                                                            'f', 1)
                                          : QString("-"));
    }
    return DaysPage(minutes, QObject::tr("Minutes spent answering per day, the last 30 days"),
                    QObject::tr("Minutes"), "chartTime", "tblTime", perWord,
                    QObject::tr("Seconds a word"));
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

QWidget* WordsPage(const review::ReviewStatistics& stats, bool oneDirection) {
    auto* pie = new QPieSeries;
    const std::pair<const char*, int> kinds[] = {
        {"New", stats.newCards}, {"Learning", stats.learningCards}, {"Mature", stats.matureCards}};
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
    // With both directions each word is two cards.
    const QString what = oneDirection ? QObject::tr("Words") : QObject::tr("Cards");
    auto* chart = new QChart;
    chart->setTitle(QObject::tr("%1: new, learning and mature (an interval of %2 days or more)")
                        .arg(what)
                        .arg(review::kMatureDays));
    chart->addSeries(pie);
    return Page(View(chart, "chartWords"), Table({what, QObject::tr("Count")}, rows, "tblWords"));
}

} // namespace

Statistics::Statistics(const review::ReviewStatistics& stats, double desiredRetention,
                       const std::string& dictionaryName,
                       std::optional<review::CardDirection> shown, QWidget* parent)
    : QDialog(parent), desiredRetention_(desiredRetention) {
    setObjectName("frmStatistics");
    setWindowTitle(tr("Statistics - ") + ToQt(dictionaryName));

    summary_ = new QLabel(this);
    summary_->setObjectName("lblSummary");
    direction_ = new QComboBox(this);
    direction_->setObjectName("cboDirection");
    direction_->addItems(
        {tr("Both ways"), tr("Writing \u2192 meaning"), tr("Meaning \u2192 writing")});
    direction_->setToolTip(tr("The cards of one direction, or of both"));
    direction_->hide();
    direction_->setCurrentIndex(!shown                                              ? 0
                                : *shown == review::CardDirection::WritingToMeaning ? 1
                                                                                    : 2);
    connect(direction_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!source_)
            return;
        std::optional<review::CardDirection> direction;
        if (index > 0)
            direction = index == 1 ? review::CardDirection::WritingToMeaning
                                   : review::CardDirection::MeaningToWriting;
        if (const auto stats = source_(direction))
            Show(*stats, direction.has_value());
    });

    pages_ = new QTabWidget(this);
    pages_->setObjectName("tabStatistics");

    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName("cmdClose");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* top = new QHBoxLayout;
    top->addWidget(summary_, 1);
    top->addWidget(direction_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    Show(stats, shown.has_value());
    resize(860, 460);
}

void Statistics::SetDirectionSource(DirectionSource source) {
    source_ = std::move(source);
    direction_->setVisible(static_cast<bool>(source_));
}

void Statistics::Show(const review::ReviewStatistics& stats, bool oneDirection) {
    const auto retention = review::Retention(stats.recalledReviews, stats.seenReviews);
    const auto answer = review::MeanAnswerSeconds(stats.timePerDay);
    summary_->setText(
        tr("Due today: %1    Reviews today: %2    True retention: %3 (%4 of %5)    Answer time: "
           "%6")
            .arg(stats.duePerDay.empty() ? 0 : stats.duePerDay.front().count)
            .arg(stats.reviewsPerDay.empty() ? 0 : stats.reviewsPerDay.back().count)
            .arg(Percent(retention))
            .arg(stats.recalledReviews)
            .arg(stats.seenReviews)
            .arg(answer ? tr("%1 s a word").arg(*answer, 0, 'f', 1) : QString("-")));

    const int shown = pages_->currentIndex();
    while (pages_->count() > 0) {
        QWidget* page = pages_->widget(0);
        pages_->removeTab(0);
        delete page;
    }
    pages_->addTab(DaysPage(stats.reviewsPerDay, tr("Reviews per day, the last 30 days"),
                            tr("Reviews"), "chartReviews", "tblReviews"),
                   tr("Reviews"));
    pages_->addTab(TimePage(stats.timePerDay), tr("Time"));
    pages_->addTab(DaysPage(stats.duePerDay,
                            tr("Cards due per day, the next 30 days (today with "
                               "the overdue ones)"),
                            tr("Due"), "chartDue", "tblDue"),
                   tr("Due"));
    pages_->addTab(RetentionPage(stats, desiredRetention_), tr("Retention"));
    pages_->addTab(WordsPage(stats, oneDirection), oneDirection ? tr("Words") : tr("Cards"));
    pages_->setCurrentIndex(std::max(0, shown));
}

} // namespace glyphora
