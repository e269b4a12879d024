/*
 * Places input fields and command icons at fixed positions in the command column. A field is an
 * edit with a wrapped caption at a fixed offset to its left and a unit label to its right. An icon
 * is a CommandIcon with a centred caption below it. Every child gets the column as its Qt parent
 * and an object name made from the layout's Stem plus a suffix.
 */
#include "CommandColumn.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

#include "CommandIcon.h"

namespace zorvanta {

namespace {

constexpr int kFieldFontPixels = 14;
// Caption labels sit left of and slightly above their edit; unit labels right of it.
constexpr QPoint kFieldCaptionOffset{-190, -10};
constexpr QSize kFieldCaptionSize{190, 46};
// With the 60-pixel-wide edits used here, the unit starts 4 pixels after the edit's right edge.
constexpr QPoint kUnitOffset{64, 0};
constexpr QSize kUnitSize{40, 24};
// For an icon at y 210, the caption spans y 251 to 270.
constexpr int kIconCaptionTop = 41;
constexpr int kIconCaptionHeight = 19;

// Changes only WindowText in a copy of the label's palette, leaving every other role as inherited.
void MakeWhite(QLabel* label)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
}

// Shared by caption and unit labels: the column owns the label, and the font keeps its family but
// takes the 14-pixel size.
QLabel* AddFieldLabel(QWidget* column, const QString& name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, column);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPixelSize(kFieldFontPixels);
    label->setFont(font);
    MakeWhite(label);
    return label;
}

}  // namespace

InputField AddInputField(QWidget* column, const InputFieldLayout& layout)
{
    auto* edit = new QLineEdit(layout.Text, column);
    // Gives e.g. Portata_normale_TXT, next to the _LAB and _UNT labels made below.
    edit->setObjectName(layout.Stem + QStringLiteral("_TXT"));
    edit->setGeometry(QRect(layout.Position, layout.Size));
    // No length limit of its own (Qt's default is 32767): the text is judged only by Process.
    edit->setMaxLength(std::numeric_limits<int>::max());
    QFont font = edit->font();
    font.setPixelSize(kFieldFontPixels);
    edit->setFont(font);

    QLabel* caption = AddFieldLabel(column, layout.Stem + QStringLiteral("_LAB"), layout.Caption,
                                    QRect(layout.Position + kFieldCaptionOffset, kFieldCaptionSize));
    caption->setWordWrap(true);
    caption->setBuddy(edit);
    // simplified() collapses runs of spaces, so the duration caption's long gap becomes one space
    // in the accessible name.
    edit->setAccessibleName(caption->text().simplified());
    QLabel* unit = AddFieldLabel(column, layout.Stem + QStringLiteral("_UNT"), layout.Unit,
                                 QRect(layout.Position + kUnitOffset, kUnitSize));
    return {edit, caption, unit};
}

CommandIcon* AddCommandIcon(QWidget* column, const CommandIconLayout& layout)
{
    auto* icon = new CommandIcon(layout.Picture, column);
    icon->setObjectName(layout.Stem + QStringLiteral("_IMG"));
    icon->move(layout.Position);

    auto* caption = new QLabel(layout.Caption, column);
    caption->setObjectName(layout.Stem + QStringLiteral("_LAB"));
    // CaptionX is relative to the icon. Process at x 14 with offset -9 and width 60 spans 5 to 65,
    // centred on the icon's centre at 35.
    caption->setGeometry(layout.Position.x() + layout.CaptionX, layout.Position.y() + kIconCaptionTop,
                         layout.CaptionWidth, kIconCaptionHeight);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    MakeWhite(caption);
    // Only the 42 x 42 picture reacts: pointing at or clicking the caption does nothing.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the icon is returned; the caption can still be found by its Stem_LAB name.
    return icon;
}

}  // namespace zorvanta
