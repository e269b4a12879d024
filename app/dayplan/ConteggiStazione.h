#pragma once

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "DesignDay.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace zorvanta {

/// A station, a direction and a rule: what a design day is made of.
struct StationChoice {
    std::string Station;
    std::int32_t Direction = 0;
    DesignDayRule Rule;
};

/// The choice of a design day from a count-station file's days: the station and direction, the
/// day types, the months, the dates to skip, restricted days kept or skipped, and the mean or a
/// percentile. What the choice makes is said as it changes ("Station 000101 N: the 85th
/// percentile of 38 Tue-Thu days, Mar-May 2016", or why no day qualifies); Use accepts it.
class TConteggiStazione : public QDialog {
    Q_OBJECT

public:
    TConteggiStazione(std::shared_ptr<const std::vector<StationDay>> days, QWidget* parent);

    /// The choice as the form shows it; nothing while it makes no design day.
    std::optional<StationChoice> Choice() const;

private:
    /// The form's choice, the dates to skip as far as they read; and what it makes.
    StationChoice Asked() const;
    std::variant<DesignDay, std::string> Outcome() const;
    void ShowOutcome();
    void SetWeekdays(std::uint8_t weekdays);

    std::shared_ptr<const std::vector<StationDay>> days_;
    std::vector<std::pair<std::string, std::int32_t>> stations_;
    QComboBox* station_ = nullptr;
    QComboBox* dayType_ = nullptr;
    QCheckBox* weekdays_[7] = {};
    QCheckBox* months_[12] = {};
    QPlainTextEdit* skipped_ = nullptr;
    QCheckBox* skipRestricted_ = nullptr;
    QComboBox* design_ = nullptr;
    QSpinBox* percentile_ = nullptr;
    QLabel* outcome_ = nullptr;
    QPushButton* use_ = nullptr;
};

}  // namespace zorvanta
