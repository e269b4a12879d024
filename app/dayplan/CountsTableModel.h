#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <functional>
#include <vector>

#include "DayPlan.h"
#include "DecimalSeparator.h"

namespace zorvanta {

/// The counts as an editable table: the clock time of each interval and its count. A count
/// typed in place is read as ReadCounts reads one and handed to the edit handler, which decides
/// whether the counts change (its window checks the whole plan first); a text that is not a count
/// changes nothing and is reported through EditRejected.
class CountsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CountsTableModel(DecimalSeparator decimalSeparator, QObject* parent = nullptr);

    /// Takes a typed count for a row; true when the counts now hold it.
    using EditHandler = std::function<bool(std::size_t row, std::int32_t count)>;

    const DayDemand& Demand() const { return demand_; }
    /// Shows these counts: a reset when their number or interval changed, else changed cells.
    void SetDemand(DayDemand demand);
    void SetEditHandler(EditHandler handler) { editHandler_ = std::move(handler); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// A typed count was refused: the message names the line and the value.
    void EditRejected(const QString& message);

private:
    DecimalSeparator decimalSeparator_;
    DayDemand demand_{60, {}};
    EditHandler editHandler_;
};

}  // namespace zorvanta
