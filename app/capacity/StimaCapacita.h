#pragma once

#include <QDialog>

#include <optional>

#include "CapacityTexts.h"
#include "DecimalSeparator.h"
#include "FormField.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zorvanta {

/// The capacity estimate: a small form for a work zone's layout by either HCM method, each
/// step's number shown as the fields change, and Use, which accepts the dialog with the
/// capacities it proposes. Opened window-modal by the window that uses the numbers.
class TStimaCapacita : public QDialog {
    Q_OBJECT

public:
    TStimaCapacita(DecimalSeparator decimalSeparator, QWidget* parent);

    /// What Use accepted; nothing before.
    const std::optional<CapacityProposal>& Proposal() const { return proposal_; }
    /// The form's texts as typed, and another form's put in their place, its lateral clearance in
    /// that form's units.
    CapacityFormTexts FormTexts() const;
    void SetFormTexts(const CapacityFormTexts& texts);

public slots:
    /// Reads the form; a complete one is accepted, a wrong field is named in the steps' place.
    void Usa_BTNClick();

private:
    QCheckBox* AddCheck(const QString& stem, const QString& caption, bool checked);
    void ShowSteps();
    void ShowMethodFields();

    DecimalSeparator decimalSeparator_;
    std::optional<CapacityProposal> proposal_;
    QGridLayout* grid_ = nullptr;
    QComboBox* method_ = nullptr;
    FormFieldRows fields_;
    UnitSystem units_ = UnitSystem::Metric;  ///< of the lateral clearance
    QLineEdit* clearance_ = nullptr;
    QLabel* clearanceUnit_ = nullptr;
    QCheckBox* cones_ = nullptr;
    QCheckBox* rural_ = nullptr;
    QCheckBox* night_ = nullptr;
    QLabel* steps_ = nullptr;
};

}  // namespace zorvanta
