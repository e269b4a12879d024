#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace zorvanta::test {

/// Runs another program (pdftotext, rsvg-convert...) and returns its standard output; none
/// when it is not installed or fails.
inline std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

/// A poppler tool's output as text: none when the tool is missing, empty when it fails.
inline std::optional<QString> Poppler(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> output = RunProgram(tool, arguments);
    return output ? QString::fromUtf8(*output) : QString();
}

}  // namespace zorvanta::test
