#pragma once

#include <QString>
#include <QStringList>

#include "Study.h"

namespace zorvanta {

/// What the program remembers between runs, in the user's settings file (an INI file in the
/// platform's place for it): the recent studies, the folder last used for a study, and the
/// user's own site, limits, value of time and units, which a new study starts from.
namespace StudySettings {

/// Most recent first, at most kRecentStudies.
inline constexpr int kRecentStudies = 8;
QStringList RecentStudies();
/// Puts a study first among the recent ones.
void AddRecentStudy(const QString& fileName);
void RemoveRecentStudy(const QString& fileName);

QString LastFolder();
void SetLastFolder(const QString& folder);

/// The user's defaults, or the program's where the user has set none.
StudySiteAndLimits DefaultSiteAndLimits();
void SetDefaultSiteAndLimits(const StudySiteAndLimits& settings);

}  // namespace StudySettings

}  // namespace zorvanta
