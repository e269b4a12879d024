#include <QLocale>

#include <gtest/gtest.h>

#include "LocaleSettings.h"

namespace zorvanta {
namespace {

struct LocaleCase {
    const char* Name;
    QLocale Locale;
    const char* Separator;  ///< UTF-8
};

class DecimalSeparatorTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DecimalSeparatorTest, TakesTheLocalesPointWhenItIsOneCharacter)
{
    EXPECT_EQ(DecimalSeparatorFromLocale(GetParam().Locale).Utf8(), GetParam().Separator);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DecimalSeparatorTest,
    ::testing::Values(
        LocaleCase{"C", QLocale::c(), "."},
        LocaleCase{"English", QLocale(QLocale::English, QLocale::UnitedStates), "."},
        LocaleCase{"Italian", QLocale(QLocale::Italian, QLocale::Italy), ","},
        LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), ","},
        // The Arabic decimal separator U+066B, two bytes in UTF-8, is written as it is.
        LocaleCase{"ArabicEgypt", QLocale(QLocale::Arabic, QLocale::Egypt), "\xd9\xab"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zorvanta

namespace zorvanta {
namespace {

TEST(DecimalSeparator, OneWellFormedCharacterOrElseAPoint)
{
    EXPECT_EQ(DecimalSeparator::FromUtf8("\xd9\xab").Utf8(), "\xd9\xab");
    EXPECT_EQ(DecimalSeparator::FromUtf8("\xf0\x9f\x9a\x97").Utf8(), "\xf0\x9f\x9a\x97");
    for (const char* refused : {"", ",,", "\xd9", "\xd9\x41", "\xab", "ab"})
        EXPECT_EQ(DecimalSeparator::FromUtf8(refused).Utf8(), ".") << refused;
}

}  // namespace
}  // namespace zorvanta

#if defined(Q_OS_WIN)
#include "MainWindowHarness.h"

namespace zorvanta {
namespace {

// Run by the wine_regional_decimal test, which sets the decimal symbol in the registry first.
TEST(WindowsRegionalSettings, DecimalSeparatorComesFromTheUsersSettings)
{
    const QByteArray expected = qgetenv("ZORVANTA_EXPECTED_DECIMAL");
    if (expected.isEmpty())
        GTEST_SKIP() << "the wine_regional_decimal test sets the registry and runs this";
    const DecimalSeparator separator = DecimalSeparatorFromLocale(QLocale::system());
    EXPECT_EQ(separator.Utf8(), expected.toStdString());
    apptest::MainWindowHarness main(separator);
    main.SetInputs("800", "2000", "1150", "2");
    main.ClickAt(main.Child("Analisi_IMG"));
    EXPECT_EQ(main.Column(1).value(5), "7" + QString::fromLatin1(expected) + "85714285714286");
}

}  // namespace
}  // namespace zorvanta
#endif
