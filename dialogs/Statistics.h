// The statistics window: the learner's progress in one dictionary, in charts and in figures.
#pragma once

#include <QDialog>
#include <string>

#include "review/ReviewStatistics.h"

class QTabWidget;

namespace glyphora {

/// Not modal. Each page holds a chart and, beside it, the table of the numbers it draws:
/// reviews per day, words due per day, true retention by week, and new, learning and mature
/// words.
class Statistics final : public QDialog {
    Q_OBJECT

public:
    Statistics(const review::ReviewStatistics& stats, double desiredRetention,
               const std::string& dictionaryName, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }

private:
    QTabWidget* pages_;
};

} // namespace glyphora
