#include "ResultRows.h"

#include "NumberText.h"

namespace zorvanta {

std::string ResultValueText(const ResultRowDefinition& row, const QueueResults& results,
                            DecimalSeparator decimalSeparator)
{
    if (const auto* whole = std::get_if<std::int64_t QueueResults::*>(&row.Value))
        return WholeNumberText(results.**whole);
    return RealNumberText(results.*std::get<double QueueResults::*>(row.Value), decimalSeparator);
}

std::string ResultMeaningSentence(const ResultRowDefinition& row)
{
    std::string sentence{row.Meaning};
    sentence += ", in ";
    sentence += row.Unit;
    sentence += '.';
    return sentence;
}

}  // namespace zorvanta
