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

constexpr double kMetresPerFoot = 0.3048;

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

    const CapacityFormTexts defaults = DefaultCapacityFormTexts(decimalSeparator_);
    lanesNormal_ = AddField(QStringLiteral("Corsie_normali"), QStringLiteral("Corsie normali Lanes normally"),
                            QStringLiteral("[lanes]"), defaults.LanesNormal);
    lanesOpen_ = AddField(QStringLiteral("Corsie_aperte"), QStringLiteral("Corsie aperte Lanes open"),
                          QStringLiteral("[lanes]"), defaults.LanesOpen);
    trucks_ = AddField(QStringLiteral("Mezzi_pesanti"), QStringLiteral("Mezzi pesanti Trucks"), QStringLiteral("[%]"),
                       defaults.TruckPercent);
    equivalent_ = AddField(QStringLiteral("Equivalente"), QStringLiteral("Equivalente Passenger cars per truck"),
                           QStringLiteral("[pc]"), defaults.TruckEquivalent);
    withoutWorkZone_ = AddField(QStringLiteral("Capacita_base"),
                                QStringLiteral("Capacita' senza cantiere Capacity without the work zone"),
                                QStringLiteral("[pc/h/ln]"), defaults.CapacityWithoutWorkZone);
    intensity_ = AddField(QStringLiteral("Intensita"), QStringLiteral("Intensita' dei lavori Work intensity"),
                          QStringLiteral("[pc/h/ln]"), defaults.WorkIntensity);
    ramp_ = AddField(QStringLiteral("Rampa"), QStringLiteral("Rampa Ramp adjustment"), QStringLiteral("[pc/h/ln]"),
                     defaults.RampAdjustment);
    cones_ = AddCheck(QStringLiteral("Coni"), QStringLiteral("Coni o barili Cones, drums or barrels (not a barrier)"),
                      defaults.ConesOrDrums);
    rural_ = AddCheck(QStringLiteral("Extraurbano"), QStringLiteral("Extraurbano Rural area"), defaults.Rural);
    night_ = AddCheck(QStringLiteral("Notte"), QStringLiteral("Notte At night"), defaults.Night);
    clearance_ = AddField(QStringLiteral("Franco"), QStringLiteral("Franco laterale Lateral clearance"),
                          QStringLiteral("[ft]"), defaults.LateralClearanceFeet);
    clearanceMetres_ = static_cast<QLabel*>(grid_->itemAtPosition(grid_->rowCount() - 1, 2)->widget());
    drop_ = AddField(QStringLiteral("Calo_capacita"), QStringLiteral("Calo di capacita' Capacity drop"),
                     QStringLiteral("[%]"), defaults.DropPercent);

    steps_ = new QLabel;
    steps_->setObjectName(QStringLiteral("Passi_LAB"));
    steps_->setWordWrap(true);
    steps_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    steps_->setMinimumWidth(520);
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
    connect(method_, &QComboBox::currentIndexChanged, this, [this] {
        ShowMethodFields();
        ShowSteps();
    });
    ShowMethodFields();
    ShowSteps();
}

QLineEdit* TStimaCapacita::AddField(const QString& stem, const QString& caption, const QString& unit,
                                    const QString& text)
{
    QLineEdit* edit = AddFormField(*grid_, stem, caption, unit, text, 80);
    // Cheap arithmetic: every keystroke shows the steps anew, errors in words beside them.
    connect(edit, &QLineEdit::textChanged, this, &TStimaCapacita::ShowSteps);
    return edit;
}

QCheckBox* TStimaCapacita::AddCheck(const QString& stem, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(stem + QStringLiteral("_CHK"));
    box->setChecked(checked);
    grid_->addWidget(box, grid_->rowCount(), 0, 1, 3);
    connect(box, &QCheckBox::toggled, this, &TStimaCapacita::ShowSteps);
    return box;
}

CapacityFormTexts TStimaCapacita::FormTexts() const
{
    CapacityFormTexts texts;
    texts.Method = method_->currentIndex() == 1 ? CapacityMethod::ShortTerm2010 : CapacityMethod::WorkZone7th;
    texts.LanesNormal = lanesNormal_->text();
    texts.LanesOpen = lanesOpen_->text();
    texts.TruckPercent = trucks_->text();
    texts.TruckEquivalent = equivalent_->text();
    texts.CapacityWithoutWorkZone = withoutWorkZone_->text();
    texts.WorkIntensity = intensity_->text();
    texts.RampAdjustment = ramp_->text();
    texts.ConesOrDrums = cones_->isChecked();
    texts.Rural = rural_->isChecked();
    texts.Night = night_->isChecked();
    texts.LateralClearanceFeet = clearance_->text();
    texts.DropPercent = drop_->text();
    return texts;
}

void TStimaCapacita::SetFormTexts(const CapacityFormTexts& texts)
{
    method_->setCurrentIndex(texts.Method == CapacityMethod::ShortTerm2010 ? 1 : 0);
    const std::pair<QLineEdit*, QString> fields[] = {
        {lanesNormal_, texts.LanesNormal},   {lanesOpen_, texts.LanesOpen},   {trucks_, texts.TruckPercent},
        {equivalent_, texts.TruckEquivalent}, {withoutWorkZone_, texts.CapacityWithoutWorkZone},
        {intensity_, texts.WorkIntensity},    {ramp_, texts.RampAdjustment},   {clearance_, texts.LateralClearanceFeet},
        {drop_, texts.DropPercent}};
    for (const auto& [field, text] : fields)
        field->setText(text);
    cones_->setChecked(texts.ConesOrDrums);
    rural_->setChecked(texts.Rural);
    night_->setChecked(texts.Night);
    ShowMethodFields();
    ShowSteps();
}

void TStimaCapacita::ShowMethodFields()
{
    const bool shortTerm = method_->currentIndex() == 1;
    // A field's whole row: its caption, the field and its unit.
    const auto showRow = [this](QWidget* field, bool visible) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid_->getItemPosition(grid_->indexOf(field), &row, &column, &rows, &columns);
        for (column = 0; column < 3; ++column)
            if (QLayoutItem* item = grid_->itemAtPosition(row, column); item != nullptr && item->widget() != nullptr)
                item->widget()->setVisible(visible);
    };
    showRow(intensity_, shortTerm);
    showRow(ramp_, shortTerm);
    showRow(clearance_, !shortTerm);
    showRow(drop_, !shortTerm);
    for (QCheckBox* box : {cones_, rural_, night_})
        box->setVisible(!shortTerm);
}

void TStimaCapacita::ShowSteps()
{
    const std::optional<double> feet = ParseDecimalNumber(clearance_->text().trimmed().toStdString(), decimalSeparator_.Utf8());
    clearanceMetres_->setText(QStringLiteral("[ft]") +
                              (feet ? QStringLiteral(" = ") +
                                          QString::fromStdString(FixedNumberText(*feet * kMetresPerFoot, 2, decimalSeparator_)) +
                                          QStringLiteral(" m")
                                    : QString()));
    try {
        const CapacityProposal proposal = EstimateCapacity(FormTexts(), decimalSeparator_);
        steps_->setText(proposal.Steps.join(QLatin1Char('\n')));
    } catch (const ConversionError& error) {
        steps_->setText(QString::fromStdString(error.Message()));
    }
    steps_->setAccessibleName(steps_->text());
}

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
