#include "CountsTableModel.h"

#include <stdexcept>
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
    beginResetModel();
    demand_ = std::move(demand);
    endResetModel();
    emit CountsChanged();
}

void CountsTableModel::PasteFrom(int firstRow, const std::vector<std::int32_t>& counts)
{
    const auto first = static_cast<std::size_t>(std::max(firstRow, 0));
    if (first + counts.size() > demand_.Counts.size())
        throw std::runtime_error(WholeNumberText(static_cast<std::int64_t>(counts.size())) +
                                 " counts pasted from interval " + WholeNumberText(static_cast<std::int64_t>(first) + 1) +
                                 " run past the last of the " +
                                 WholeNumberText(static_cast<std::int64_t>(demand_.Counts.size())) + " intervals");
    std::copy(counts.begin(), counts.end(), demand_.Counts.begin() + static_cast<std::ptrdiff_t>(first));
    emit dataChanged(index(static_cast<int>(first), 1), index(static_cast<int>(first + counts.size()) - 1, 1));
    emit CountsChanged();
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
            return QString::fromStdString(ClockTimeText(static_cast<double>(row) * demand_.IntervalMinutes));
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
        demand_.Counts[static_cast<std::size_t>(index.row())] = counts.front();
    } catch (const ConversionError& error) {
        const QString message = QString::fromStdString(error.Message());
        // The cell's own place, not the line of a one-line text.
        emit EditRejected(QStringLiteral("Count at ") + data(this->index(index.row(), 0)).toString() + QStringLiteral(": ") +
                          (message.startsWith(QStringLiteral("Line 1: ")) ? message.mid(8) : message));
        return false;
    }
    emit dataChanged(index, index);
    emit CountsChanged();
    return true;
}

}  // namespace zorvanta
