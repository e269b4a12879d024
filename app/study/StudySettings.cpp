/*
 * Persists, through QSettings in INI format under user scope, the recent studies, the last folder
 * and the user's default site and limits. Each function opens its own QSettings object, so no
 * state is shared between calls. The recent list is kept most recent first and absolute, capped at
 * kRecentStudies. Defaults are read key by key over the program's own StudySiteAndLimits, and a
 * key that is missing or out of range leaves that field at the program's value.
 */
#include "StudySettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <optional>
#include <utility>

namespace zorvanta::StudySettings {

namespace {

// One INI file on every platform: tests point QSettings' user path elsewhere and never meet
// the user's own.
QSettings Settings()
{
    // Each call makes a new object. QSettings writes pending changes when it is destroyed, so
    // every setter's value is written when that setter returns.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelbrum"), QStringLiteral("Zorvanta"));
}

const QString kRecent = QStringLiteral("studies/recent");
const QString kFolder = QStringLiteral("studies/folder");
const QString kDefaults = QStringLiteral("defaults/");

// Missing keys and texts that are not numbers give nullopt: "3.5" gives 3.5, "abc" gives nothing.
std::optional<double> OptionalNumber(const QSettings& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    bool ok = false;
    const double number = value.toDouble(&ok);
    return value.isValid() && ok ? std::optional<double>(number) : std::nullopt;
}

}  // namespace

QStringList RecentStudies()
{
    // mid also cuts a list that was lengthened by hand.
    return Settings().value(kRecent).toStringList().mid(0, kRecentStudies);
}

void AddRecentStudy(const QString& fileName)
{
    // Absolute, so one file reached through different relative paths is listed once.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList recent = RecentStudies();
    // Removing before prepending moves an existing entry to the front: adding A to [B, A, C] gives
    // [A, B, C]. With a full list, the oldest entry drops off.
    recent.removeAll(path);
    recent.prepend(path);
    Settings().setValue(kRecent, recent.mid(0, kRecentStudies));
}

void RemoveRecentStudy(const QString& fileName)
{
    QStringList recent = RecentStudies();
    recent.removeAll(fileName);
    Settings().setValue(kRecent, recent);
}

QString LastFolder()
{
    // The home folder until a study has been saved or opened.
    return Settings().value(kFolder, QDir::homePath()).toString();
}

void SetLastFolder(const QString& folder)
{
    Settings().setValue(kFolder, folder);
}

StudySiteAndLimits DefaultSiteAndLimits()
{
    const QSettings settings = Settings();
    // Starts from the program's values; each key below replaces its field only when its value
    // passes its check, so 2.5 or 0 lanes are ignored.
    StudySiteAndLimits defaults;
    // Each value only when it is one its field takes: a hand-edited file cannot break a study.
    if (const auto lanes = OptionalNumber(settings, kDefaults + QStringLiteral("lanes"));
        lanes && *lanes >= 1 && *lanes <= 1000 && *lanes == std::floor(*lanes))
        defaults.Site.Lanes = static_cast<std::int32_t>(*lanes);
    // Zero, negative, infinite and NaN lengths keep the program's value.
    if (const auto metres = OptionalNumber(settings, kDefaults + QStringLiteral("metres_per_vehicle"));
        metres && *metres > 0 && std::isfinite(*metres))
        defaults.Site.MetresPerVehicle = *metres;
    // The limits accept any finite number; the table ties each key to its field.
    const std::pair<const char*, double*> limits[] = {{"max_queue_metres", &defaults.Limits.MaxQueueMetres},
                                                      {"max_wait_minutes", &defaults.Limits.MaxWaitMinutes},
                                                      {"long_queue_metres", &defaults.Limits.LongQueueMetres},
                                                      {"long_queue_hours", &defaults.Limits.LongQueueHours}};
    for (const auto& [name, value] : limits)
        if (const auto limit = OptionalNumber(settings, kDefaults + QLatin1String(name)); limit && std::isfinite(*limit))
            *value = *limit;
    if (const auto value = OptionalNumber(settings, kDefaults + QStringLiteral("value_of_time")); value && std::isfinite(*value))
        defaults.ValueOfTime = *value;
    // A key that is not recognised gives nullopt and keeps the program's units.
    if (const std::optional<UnitSystem> units =
            ParseUnitSystemKey(settings.value(kDefaults + QStringLiteral("units")).toString().toStdString()))
        defaults.Units = *units;
    return defaults;
}

void SetDefaultSiteAndLimits(const StudySiteAndLimits& defaults)
{
    QSettings settings = Settings();
    settings.setValue(kDefaults + QStringLiteral("lanes"), defaults.Site.Lanes);
    settings.setValue(kDefaults + QStringLiteral("metres_per_vehicle"), defaults.Site.MetresPerVehicle);
    settings.setValue(kDefaults + QStringLiteral("max_queue_metres"), defaults.Limits.MaxQueueMetres);
    settings.setValue(kDefaults + QStringLiteral("max_wait_minutes"), defaults.Limits.MaxWaitMinutes);
    settings.setValue(kDefaults + QStringLiteral("long_queue_metres"), defaults.Limits.LongQueueMetres);
    settings.setValue(kDefaults + QStringLiteral("long_queue_hours"), defaults.Limits.LongQueueHours);
    // With no value of time the key is removed, so a later read keeps the program's value.
    if (defaults.ValueOfTime)
        settings.setValue(kDefaults + QStringLiteral("value_of_time"), *defaults.ValueOfTime);
    else
        settings.remove(kDefaults + QStringLiteral("value_of_time"));
    settings.setValue(kDefaults + QStringLiteral("units"), QString::fromStdString(UnitSystemKey(defaults.Units)));
}

}  // namespace zorvanta::StudySettings
