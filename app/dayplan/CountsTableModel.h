#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

#include "DayPlan.h"
#include "DecimalSeparator.h"

namespace zorvanta {

/// The counts as an editable table: the clock time of each interval and its count. A count
/// typed in place is read as ReadCounts reads one; a text that is not a count changes nothing
/// and is reported through EditRejected.
class CountsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CountsTableModel(DecimalSeparator decimalSeparator, QObject* parent = nullptr);

    const DayDemand& Demand() const { return demand_; }
    void SetDemand(DayDemand demand);
    /// Writes `counts` into the intervals from `firstRow` on, as a spreadsheet pastes a column;
    /// throws std::runtime_error, changing nothing, when they run past the last interval.
    void PasteFrom(int firstRow, const std::vector<std::int32_t>& counts);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// The counts changed, by an edit, a paste or a new day.
    void CountsChanged();
    /// A typed count was refused: the message names the line and the value.
    void EditRejected(const QString& message);

private:
    DecimalSeparator decimalSeparator_;
    DayDemand demand_{60, {}};
};

}  // namespace zorvanta
