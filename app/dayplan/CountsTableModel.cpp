#include "CountsTableModel.h"

#include <string>

#include "CountsText.h"
#include "NumberText.h"

namespace zorvanta {

CountsTableModel::CountsTableModel(DecimalSeparator decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator)
{
}

void CountsTableModel::SetDemand(DayDemand demand)
{
    // Same rows: the view keeps its current cell and scroll place, and an open editor survives.
    if (demand.IntervalMinutes == demand_.IntervalMinutes && demand.Counts.size() == demand_.Counts.size()) {
        demand_ = std::move(demand);
        if (!demand_.Counts.empty())
            emit dataChanged(index(0, 1), index(rowCount() - 1, 1));
        return;
    }
    beginResetModel();
    demand_ = std::move(demand);
    endResetModel();
}

int CountsTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(demand_.Counts.size());
}

int CountsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant CountsTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole) {
        if (index.column() == 0)
            return QString::fromStdString(ProfileTimeText(static_cast<double>(row) * demand_.IntervalMinutes,
                                                              ProfileMinutes(demand_) > kMinutesPerDay));
        return QString::fromStdString(WholeNumberText(demand_.Counts[row]));
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CountsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("Time") : QStringLiteral("Count");
}

Qt::ItemFlags CountsTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == 1 ? flags | Qt::ItemIsEditable : flags;
}

bool CountsTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || index.column() != 1 || index.row() >= rowCount())
        return false;
    try {
        // One line of a count file: the same reading, the same messages.
        const std::vector<std::int32_t> counts = ReadCountValues(value.toString().toStdString(), decimalSeparator_);
        if (counts.size() != 1)
            throw ConversionError("'" + value.toString().toStdString() + "' is not one count");
        return editHandler_ && editHandler_(static_cast<std::size_t>(index.row()), counts.front());
    } catch (const ConversionError& error) {
        const QString message = QString::fromStdString(error.Message());
        // The cell's own place, not the line of a one-line text.
        emit EditRejected(QStringLiteral("Count at ") + data(this->index(index.row(), 0)).toString() + QStringLiteral(": ") +
                          (message.startsWith(QStringLiteral("Line 1: ")) ? message.mid(8) : message));
        return false;
    }
}

}  // namespace zorvanta
