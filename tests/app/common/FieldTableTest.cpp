// The three forms' tables: every value a study keeps goes into its field and comes back the same
// in either decimal separator, each field's refusal names it, and a form keeps what it accepts.
#include <gtest/gtest.h>

#include <QSet>

#include "CapacityTexts.h"
#include "ClosureTexts.h"
#include "DayPlanTexts.h"

namespace zorvanta {
namespace {

template <typename Values>
void ExpectRoundTrip(const FieldTable<Values>& table, const Values& values)
{
    for (const DecimalSeparator separator : {DecimalSeparator('.'), DecimalSeparator(',')}) {
        const FieldTexts texts = FieldTextsOf(table, values, separator);
        EXPECT_EQ(texts.size(), qsizetype(table.size()));
        EXPECT_EQ(ReadFieldTexts(table, texts, Values{}, separator), values) << texts.join(" | ").toStdString();
    }
}

// A field that refuses what it is given says its own name first, and stems are unique.
template <typename Values>
void ExpectRefusalsNamed(const FieldTable<Values>& table)
{
    QSet<QString> stems;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_FALSE(stems.contains(table[i].Stem)) << table[i].Stem.toStdString();
        stems.insert(table[i].Stem);
        Values values{};
        try {
            table[i].Read(values, QStringLiteral("lots"), '.');
            ADD_FAILURE() << table[i].Name.toStdString() << " took 'lots'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.Message().rfind((table[i].Name + QStringLiteral(": 'lots' is not")).toStdString(), 0), 0u)
                << error.Message();
        }
    }
}

TEST(FieldTables, EveryValueGoesIntoItsFieldAndComesBackTheSame)
{
    ClosureSettings settings;
    settings.Site = {3, 6.25};
    settings.Limits = {2414.016, 12.5, 1207.008, 1.75};
    settings.ValueOfTime = 18.4;
    ExpectRoundTrip(ClosureFields(), settings);
    settings.Limits = {0, 0, 0, 0};
    settings.ValueOfTime.reset();
    ExpectRoundTrip(ClosureFields(), settings);

    ExpectRoundTrip(DayClosureFields(), StudyDayClosure{4 * 1440 + 1335, 10 * 60 + 45, 5400, 0, 7.25});
    ExpectRoundTrip(DayClosureFields(), StudyDayClosure{});

    StudyCapacityEstimate estimate;
    estimate.LanesNormal = 4;
    estimate.LanesOpen = 1;
    estimate.TruckPercent = 12.5;
    estimate.TruckEquivalent = 2.5;
    estimate.CapacityWithoutWorkZone = 2250;
    estimate.LateralClearanceFeet = 6.5;
    estimate.DropPercent = 7;
    estimate.Rural = true;
    estimate.WorkIntensity = -160;
    estimate.RampAdjustment = 120.5;
    // The form as a whole: the method and its conditions beside the fields.
    // The clearance typed in metres or feet is kept in the HCM's feet.
    for (const EstimateMethod method : {EstimateMethod::WorkZone7th, EstimateMethod::ShortTerm2010}) {
        estimate.Method = method;
        for (const UnitSystem units : {UnitSystem::Metric, UnitSystem::UsCustomary})
            for (const DecimalSeparator separator : {DecimalSeparator('.'), DecimalSeparator(',')})
                EXPECT_EQ(ReadCapacityInputs(CapacityFormTextsOf(estimate, units, separator), StudyCapacityEstimate{},
                                             separator),
                          estimate);
    }
    EXPECT_EQ(CapacityFormTextsOf(estimate, UnitSystem::Metric, '.')["Franco"], "1.9812");
    EXPECT_EQ(CapacityFormTextsOf(estimate, UnitSystem::UsCustomary, '.')["Franco"], "6.5");
}

TEST(FieldTables, RefusalsNameTheField)
{
    ExpectRefusalsNamed(ClosureFields());
    ExpectRefusalsNamed(DayClosureFields());
    ExpectRefusalsNamed(CapacityFields(UnitSystem::Metric));
    ExpectRefusalsNamed(CapacityFields(UnitSystem::UsCustomary));
}

TEST(FieldTables, AFormKeepsWhatItAcceptsAndItsMethodsFieldsOnly)
{
    CapacityFormTexts texts = DefaultCapacityFormTexts('.');
    texts["Corsie_normali"] = "5";
    texts["Mezzi_pesanti"] = "120";
    texts["Franco"] = "1.2192";
    const StudyCapacityEstimate kept = ReadCapacityInputs(texts, StudyCapacityEstimate{}, '.');
    EXPECT_EQ(kept.LanesNormal, 5);
    EXPECT_EQ(kept.TruckPercent, 10) << "a refused text keeps the value before";
    EXPECT_EQ(kept.LateralClearanceFeet, 4) << "1.2192 m";
    texts["Corsie_aperte"] = "6";
    EXPECT_EQ(ReadCapacityInputs(texts, StudyCapacityEstimate{}, '.').LanesOpen, 2)
        << "more lanes open than there are keeps the lanes before";

    // The 2010 method reads neither the clearance nor the drop, whatever they hold.
    texts = DefaultCapacityFormTexts('.');
    texts.Method = EstimateMethod::ShortTerm2010;
    texts["Franco"] = "";
    texts["Calo_capacita"] = "-";
    EXPECT_NO_THROW(EstimateCapacity(texts, '.'));
    texts["Rampa"] = "";
    EXPECT_THROW(EstimateCapacity(texts, '.'), ConversionError);
}

}  // namespace
}  // namespace zorvanta
