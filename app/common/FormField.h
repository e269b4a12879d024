#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;

namespace zorvanta {

/// A field in the next row of a form's grid: its caption (Stem_LAB, the field's buddy and its
/// accessible name), the field (Stem_TXT, `width` pixels, described by its unit) and its unit
/// (Stem_UNT). The caption's column takes the spare width.
QLineEdit* AddFormField(QGridLayout& grid, const QString& stem, const QString& caption, const QString& unit,
                        const QString& text, int width);

}  // namespace zorvanta
