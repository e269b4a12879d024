/*
 * Builds the estimate dialog: a method combo box, the number rows from CapacityFields, three
 * condition check boxes, a steps label, and Use and Cancel. Every edit, toggle or method change
 * reruns EstimateCapacity through ShowSteps, which shows either the steps or the error's message.
 * Use runs the estimate once more, keeps the proposal only if it succeeds, and then accepts.
 * FormTexts and SetFormTexts map combo index 1 to the 2010 method and 0 to the work zone method,
 * matching the order of addItems.
 */
#include "StimaCapacita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "FormField.h"
#include "MeasureText.h"
#include "NumberText.h"
#include "SideWindow.h"

namespace zorvanta {

namespace {


}  // namespace

TStimaCapacita::TStimaCapacita(DecimalSeparator decimalSeparator, QWidget* parent)
    : QDialog(parent), decimalSeparator_(decimalSeparator)
{
    setObjectName(QStringLiteral("StimaCapacita"));
    setWindowTitle(QStringLiteral("Stima della capacita' - Capacity estimate"));
    auto* layout = new QVBoxLayout(this);
    method_ = new QComboBox;
    method_->setObjectName(QStringLiteral("Metodo_CMB"));
    method_->addItems({QStringLiteral("Work zone, HCM 6th/7th edition"), QStringLiteral("Short-term work zone, HCM 2010")});
    method_->setAccessibleName(QStringLiteral("Method"));
    layout->addWidget(method_);
    auto* fields = new QWidget;
    grid_ = new QGridLayout(fields);
    grid_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fields);

    // The rows come from the table for the starting units_. Each edit's textChanged reruns the
    // steps.
    fields_.Lay(*grid_, CapacityFields(units_), 80, decimalSeparator_);
    // Cheap arithmetic: every keystroke shows the steps anew, errors in words beside them.
    for (QLineEdit* edit : fields_.Edits())
        connect(edit, &QLineEdit::textChanged, this, &TStimaCapacita::ShowSteps);
    // The clearance edit and its unit label are kept so ShowSteps can rewrite the label with the
    // value in the other unit.
    clearance_ = fields_.Edit(QStringLiteral("Franco"));
    clearanceUnit_ = fields_.Unit(FieldIndex(CapacityFields(units_), QStringLiteral("Franco")));
    // The check boxes start from the same StudyCapacityEstimate defaults that
    // DefaultCapacityFormTexts shows in the number fields.
    const StudyCapacityEstimate defaults;
    cones_ = AddCheck(QStringLiteral("Coni"), QStringLiteral("Coni o barili Cones, drums or barrels (not a barrier)"),
                      defaults.ConesOrDrums);
    rural_ = AddCheck(QStringLiteral("Extraurbano"), QStringLiteral("Extraurbano Rural area"), defaults.Rural);
    night_ = AddCheck(QStringLiteral("Notte"), QStringLiteral("Notte At night"), defaults.Night);

    steps_ = new QLabel;
    steps_->setObjectName(QStringLiteral("Passi_LAB"));
    steps_->setWordWrap(true);
    steps_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    steps_->setMinimumWidth(520);
    // Right under the fields, whichever method's rows are shown.
    steps_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(steps_, 1);

    auto* commands = new QHBoxLayout;
    layout->addLayout(commands);
    commands->addStretch(1);
    QPushButton* use = CommandButton(QStringLiteral("Usa_BTN"), QStringLiteral("Use"),
                                     QStringLiteral("Fills the capacities (and the drop) with this estimate"));
    QPushButton* cancel = CommandButton(QStringLiteral("Annulla_BTN"), QStringLiteral("Cancel"),
                                        QStringLiteral("Closes the estimate and changes nothing"));
    use->setDefault(true);
    commands->addWidget(use);
    commands->addWidget(cancel);
    connect(use, &QPushButton::clicked, this, &TStimaCapacita::Usa_BTNClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Rows are hidden or shown before the steps are recomputed for the new method.
    connect(method_, &QComboBox::currentIndexChanged, this, [this] {
        ShowMethodFields();
        ShowSteps();
    });
    // Both calls need steps_, the clearance widgets and the check boxes, so they come after all of
    // these exist.
    ShowMethodFields();
    ShowSteps();
}

QCheckBox* TStimaCapacita::AddCheck(const QString& stem, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(stem + QStringLiteral("_CHK"));
    box->setChecked(checked);
    // Each box takes a new grid row below the fields and spans three columns.
    grid_->addWidget(box, grid_->rowCount(), 0, 1, 3);
    connect(box, &QCheckBox::toggled, this, &TStimaCapacita::ShowSteps);
    return box;
}

CapacityFormTexts TStimaCapacita::FormTexts() const
{
    return {method_->currentIndex() == 1 ? CapacityMethod::ShortTerm2010 : CapacityMethod::WorkZone7th,
            fields_.Texts(), cones_->isChecked(), rural_->isChecked(), night_->isChecked(), units_};
}

void TStimaCapacita::SetFormTexts(const CapacityFormTexts& texts)
{
    // If the index changes, its signal recomputes with the old texts; the calls at the end redo
    // both with the new texts and units.
    method_->setCurrentIndex(texts.Method == CapacityMethod::ShortTerm2010 ? 1 : 0);
    units_ = texts.Units;
    // A screen reader hears the clearance's unit with the field.
    clearance_->setAccessibleDescription(units_ == UnitSystem::Metric ? QStringLiteral("[m]") : QStringLiteral("[ft]"));
    fields_.SetTexts(texts.Fields);
    cones_->setChecked(texts.ConesOrDrums);
    rural_->setChecked(texts.Rural);
    night_->setChecked(texts.Night);
    ShowMethodFields();
    ShowSteps();
}

// Builds a throwaway estimate that carries only the method, so each row's AppliesTo can be asked.
// The check boxes are shown only for WorkZone7th.
void TStimaCapacita::ShowMethodFields()
{
    // A method's own fields only: the conditions go with the work zone method's clearance.
    StudyCapacityEstimate method;
    method.Method = method_->currentIndex() == 1 ? CapacityMethod::ShortTerm2010 : CapacityMethod::WorkZone7th;
    const FieldTable<StudyCapacityEstimate>& table = CapacityFields(units_);
    for (std::size_t row = 0; row < table.size(); ++row)
        fields_.SetRowVisible(qsizetype(row), table[row].AppliesTo(method));
    for (QCheckBox* box : {cones_, rural_, night_})
        box->setVisible(method.Method == CapacityMethod::WorkZone7th);
}

// With metres and 3 typed, the label reads "[m] = 9.84 ft". If the text is not a number, the label
// shows the unit alone. An estimate that fails replaces the steps with its message, and the
// accessible name follows the label's text.
void TStimaCapacita::ShowSteps()
{
    // The clearance in the other unit too: the HCM's feet beside metres, metres beside feet.
    const std::optional<double> typed = ParseDecimalNumber(clearance_->text().trimmed().toStdString(), decimalSeparator_.Utf8());
    const bool metric = units_ == UnitSystem::Metric;
    const QString other = typed ? QString::fromStdString(FixedNumberText(
                                      metric ? *typed / kMetresPerFoot : *typed * kMetresPerFoot, 2, decimalSeparator_))
                                : QString();
    clearanceUnit_->setText((metric ? QStringLiteral("[m]") : QStringLiteral("[ft]")) +
                            (typed ? QStringLiteral(" = ") + other + (metric ? QStringLiteral(" ft") : QStringLiteral(" m"))
                                   : QString()));
    try {
        const CapacityProposal proposal = EstimateCapacity(FormTexts(), decimalSeparator_);
        steps_->setText(proposal.Steps.join(QLatin1Char('\n')));
    } catch (const ConversionError& error) {
        steps_->setText(QString::fromStdString(error.Message()));
    }
    steps_->setAccessibleName(steps_->text());
}

// proposal_ is set only when the estimate succeeds, and before accept, so Proposal stays empty
// unless the dialog was accepted.
void TStimaCapacita::Usa_BTNClick()
{
    try {
        proposal_ = EstimateCapacity(FormTexts(), decimalSeparator_);
        accept();
    } catch (const ConversionError& error) {
        // The steps already say which field is wrong; the form stays open to mend it.
        steps_->setText(QString::fromStdString(error.Message()));
        steps_->setAccessibleName(steps_->text());
    }
}

}  // namespace zorvanta
