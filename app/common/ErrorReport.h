#pragma once

#include <QString>

class QWidget;

namespace zorvanta {

/// The text the user reads for a failure: a full stop is appended when the message's
/// last character has a higher code than "." (a letter or digit, not a bracket, quote or blank).
QString ErrorBoxText(const QString& message);

/// Shows `text` in a modal message box titled "Error" with the critical icon and one OK button;
/// a long text wraps (anywhere within a long run without blanks) and the box stays within the
/// screen, its text scrolling when it is taller; the text shown is exactly `text`.
void ShowErrorBox(QWidget* parent, const QString& text);

/// The window the user is acting in, which a message or a file dialog of that act belongs to:
/// the application's active window, else `fallback`.
QWidget* WindowOfTheAct(QWidget* fallback);

}  // namespace zorvanta
