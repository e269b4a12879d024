// The one-page report of the last Process: refused before a Process, written as a PDF that other
// programs read back (one page, every label and value as text, embedded fonts, no bitmap), never
// over an old report on a full disk, and printed the same way.
#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

#include "ExternalProgram.h"
#include "MainWindowHarness.h"
#include "VerificaChiusura.h"

namespace zorvanta {
namespace {

using apptest::MainWindowHarness;

using test::Poppler;

// Each test gets a fresh temporary folder and window; the report file chooser is replaced, so no
// dialog opens.
class ReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The lambda reads target when it is called, so each test sets target before it triggers a
        // save, and every proposed name is collected in proposals.
        main.window.SetReportFileChooser([this](const QString& proposed) -> std::optional<QString> {
            proposals << proposed;
            return target;
        });
    }

    // Every label and value of the inputs and the results table, as the window shows them.
    void ExpectEveryRowIn(const QString& text)
    {
        // simplified() turns newlines and runs of spaces into single spaces, so a label that
        // pdftotext splits over two lines still matches, e.g. "Durata del fenomeno" and "Duration
        // of the phenomenon" joined by one space.
        const QString flat = text.simplified();
        for (const QString& label : apptest::kRowLabels)
            EXPECT_TRUE(flat.contains(label)) << label.toStdString() << " in " << flat.toStdString();
        for (const QString& value : main.Column(1))
            EXPECT_TRUE(flat.contains(value)) << value.toStdString();
        for (const char* input : {"Portata in condizioni normali Flow at standard conditions", "800 [v/h]",
                                  "Durata del fenomeno Duration of the phenomenon", "2 [h]", "Zorvanta 1.0.0"})
            EXPECT_TRUE(flat.contains(QString::fromUtf8(input))) << input;
    }

    QTemporaryDir folder;
    QString target;
    QStringList proposals;
    MainWindowHarness main{'.'};
};

TEST_F(ReportTest, BeforeTheFirstProcessThereIsNothingToReport)
{
    target = folder.filePath("report.pdf");
    // Ctrl+R asks for the report; with no Process yet it only posts a message, never calls the
    // chooser, and writes no file.
    QTest::keyClick(&main.window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(main.reports, QStringList{"Nothing to report: run Process first."});
    EXPECT_TRUE(proposals.isEmpty()) << "no dialog";
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ReportTest, PdfIsOnePageOfRealTextWithEmbeddedFontsAndNoBitmap)
{
    // Clicking Analisi_IMG runs a Process, so the report has something to hold.
    main.ClickAt(main.Child("Analisi_IMG"));
    QTest::keyClick(&main.window, Qt::Key_L, Qt::ControlModifier);  // the closure check joins the report
    target = folder.filePath("Zorvanta report.pdf");
    QTest::keyClick(&main.window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    // The chooser is offered the name without its extension; the path it hands back adds .pdf.
    EXPECT_EQ(proposals, QStringList{"Zorvanta report"});

    const std::optional<QString> text = Poppler("pdftotext", {target, "-"});
    const std::optional<QString> info = Poppler("pdfinfo", {target});
    const std::optional<QString> fonts = Poppler("pdffonts", {target});
    const std::optional<QString> images = Poppler("pdfimages", {"-list", target});
    if (!text || !info || !fonts || !images)
        GTEST_SKIP() << "poppler-utils are not installed";
    // The \n after the 1 keeps a count such as 12 from matching.
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+1\\n"))) << info->toStdString();
    // Either A4 (595 or 595.2x by 841 or 842, decimals optional) or Letter passes, so the test
    // holds whichever paper the report uses.
    EXPECT_TRUE(info->contains(QRegularExpression("Page size:\\s+(595(.2\\d)? x 84[12](.8\\d)?|612 x 792) pts")))
        << info->toStdString();
    ExpectEveryRowIn(*text);
    for (const char* closure : {"Lane closure check", "Longest closure that meets the limits", "1715 veh/h", "Tempo",
                                "Veicoli in ingresso"})
        EXPECT_TRUE(text->simplified().contains(QString::fromUtf8(closure))) << closure << " in " << text->simplified().toStdString();
    // Every font line of pdffonts (past its two header lines) says "emb yes".
    const QStringList fontLines = fonts->split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fontLines.isEmpty());
    // After the name, type and encoding columns, pdffonts prints emb, sub, uni, and the object and
    // generation numbers; the first yes is the emb column.
    for (const QString& line : fontLines)
        EXPECT_TRUE(line.contains(QRegularExpression("\\s+yes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")))
            << line.toStdString();
    // pdfimages -list prints two header lines, so exactly two lines means the PDF holds no image.
    EXPECT_EQ(images->split('\n', Qt::SkipEmptyParts).size(), 2) << "only pdfimages' header: " << images->toStdString();
}

TEST_F(ReportTest, EightScenariosAndTheClosureCheckStillFitOnePage)
{
    QTest::keyClick(&main.window, Qt::Key_L, Qt::ControlModifier);
    // Eight Processes with durations from 2 to 9 hours are each kept as a scenario; the window is
    // made active and waited for each time, so the typed inputs reach it.
    for (int duration = 2; duration <= 9; ++duration) {
        QApplication::setActiveWindow(&main.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main.window));
        main.SetInputs("800", "2000", "1000", QString::number(duration));
        main.ClickAt(main.Child("Analisi_IMG"));
        main.window.findChild<QAction*>("Conserva_scenario_ACT")->trigger();
    }
    target = folder.filePath("scenarios.pdf");
    main.window.findChild<QAction*>("Salva_relazione_ACT")->trigger();
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();

    const std::optional<QString> text = Poppler("pdftotext", {target, "-"});
    const std::optional<QString> info = Poppler("pdfinfo", {target});
    const std::optional<QString> images = Poppler("pdfimages", {"-list", target});
    if (!text || !info || !images)
        GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+1\\n"))) << info->toStdString();
    const QString flat = text->simplified();
    // The last Process (9 hours) in the tables, every scenario's duration and end in the grid.
    for (const QString& value : main.Column(1) + QStringList{"9 [h]"})
        EXPECT_TRUE(flat.contains(value)) << value.toStdString();
    // Every string must be present except "not checked", which must be absent, because the closure
    // check was on for every scenario.
    for (const char* expected : {"Scenarios", "Closure: longest wait", "\u2260 9", "\u2260 49", "not checked"})
        EXPECT_EQ(flat.contains(QString::fromUtf8(expected)), std::string(expected) != "not checked") << expected;
    EXPECT_EQ(images->split('\n', Qt::SkipEmptyParts).size(), 2) << images->toStdString();
}

TEST_F(ReportTest, PrintingGivesTheSamePage)
{
    main.ClickAt(main.Child("Analisi_IMG"));
    // A PDF printer lets pdftotext read back what printing produced.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    main.window.PrintReportTo(printer);
    EXPECT_TRUE(main.reports.isEmpty()) << main.reports.join('\n').toStdString();
    const std::optional<QString> text = Poppler("pdftotext", {folder.filePath("printed.pdf"), "-"});
    if (!text)
        GTEST_SKIP() << "poppler-utils are not installed";
    ExpectEveryRowIn(*text);
}

TEST_F(ReportTest, FullDiskLeavesTheOldReportAsItWas)
{
#if defined(Q_OS_LINUX)
    // The test mounts a 64 KiB tmpfs (which needs root), writes a 20000-byte old report on it,
    // then fills the remaining space.
    const QString disk = folder.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root on Linux)";
    target = disk + "/report.pdf";
    const QByteArray old(20000, 'R');
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        QFile filler(disk + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, '\0');
        // Unbuffered writes reach the file system one by one, so the loop ends at the first short
        // or failed write, when the disk is full.
        while (filler.write(page) == page.size()) {
        }
    }
    main.ClickAt(main.Child("Analisi_IMG"));
    QTest::keyClick(&main.window, Qt::Key_R, Qt::ControlModifier);
    QFile kept(target);
    const bool read = kept.open(QIODevice::ReadOnly);
    const QByteArray bytes = kept.readAll();
    kept.close();
    // The file is read before unmounting because the tmpfs contents vanish with the mount, and
    // unmounting comes before the assertions so a failing ASSERT never leaves the mount behind.
    QProcess::execute("umount", {disk});
    EXPECT_EQ(main.reports, QStringList{"Saving bitmap failed."});
    ASSERT_TRUE(read);
    EXPECT_EQ(bytes, old);
#else
    GTEST_SKIP() << "a full disk is made with a Linux tmpfs";
#endif
}

}  // namespace
}  // namespace zorvanta
