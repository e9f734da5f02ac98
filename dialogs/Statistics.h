// The statistics window: the learner's progress in one dictionary, in charts and in figures,
// for one direction of the cards or both.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "review/ReviewStatistics.h"

class QComboBox;
class QLabel;
class QTabWidget;

namespace glyphora {

/// Not modal. Each page holds a chart and, beside it, the table of the numbers it draws:
/// reviews per day, time spent answering per day, cards due per day, true retention by week,
/// and new, learning and mature cards.
class Statistics final : public QDialog {
    Q_OBJECT

public:
    /// `stats` are the figures of the direction `shown` (nullopt: both).
    Statistics(const review::ReviewStatistics& stats, double desiredRetention,
               const std::string& dictionaryName, std::optional<review::CardDirection> shown = {},
               QWidget* parent = nullptr);

    /// Where the figures of one direction (or, nullopt, both) come from when the learner asks
    /// for them; without it the window offers no choice.
    using DirectionSource = std::function<std::optional<review::ReviewStatistics>(
        std::optional<review::CardDirection>)>;
    void SetDirectionSource(DirectionSource source);

    QTabWidget* Pages() const { return pages_; }

private:
    void Show(const review::ReviewStatistics& stats, bool oneDirection);

    double desiredRetention_;
    DirectionSource source_;
    QComboBox* direction_;
    QLabel* summary_;
    QTabWidget* pages_;
};

} // namespace glyphora
