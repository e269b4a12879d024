#include "ConteggiStazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

#include "SideWindow.h"

namespace zorvanta {

namespace {

/// The day types agencies set closure hours by (bit 0 Sunday).
struct DayType {
    const char* Name;
    std::uint8_t Weekdays;
};
constexpr DayType kDayTypes[] = {{"Mon-Thu", 0b0011110}, {"Fri", 0b0100000},  {"Sat", 0b1000000},
                                 {"Sun", 0b0000001},     {"Mon-Fri", 0b0111110}, {"Sat-Sun", 0b1000001},
                                 {"Any day", 0b1111111}};
constexpr const char* kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

TConteggiStazione::TConteggiStazione(std::shared_ptr<const std::vector<StationDay>> days, QWidget* parent)
    : QDialog(parent), days_(std::move(days)), stations_(StationDirections(*days_))
{
    setObjectName(QStringLiteral("ConteggiStazione"));
    setWindowTitle(QStringLiteral("Conteggi di stazione - Station counts"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // A caption names its control to a screen reader, except a group's first box, which keeps
    // its own name ("Jan") and has the group's in its description.
    const auto caption = [grid](const QString& name, const QString& text, QWidget* buddy, bool names = true) {
        auto* label = new QLabel(text);
        label->setObjectName(name);
        label->setBuddy(buddy);
        if (names)
            buddy->setAccessibleName(QString(text).remove(QLatin1Char('&')));
        grid->addWidget(label, grid->rowCount(), 0, Qt::AlignTop);
        return grid->rowCount() - 1;
    };

    station_ = new QComboBox;
    station_->setObjectName(QStringLiteral("Stazione_CMB"));
    for (const auto& [station, direction] : stations_)
        station_->addItem(QString::fromStdString(station + " " + DirectionName(direction)));
    grid->addWidget(station_, caption(QStringLiteral("Stazione_LAB"), QStringLiteral("&Station and direction"), station_), 1);

    dayType_ = new QComboBox;
    dayType_->setObjectName(QStringLiteral("Tipo_giorno_CMB"));
    for (const DayType& type : kDayTypes)
        dayType_->addItem(QString::fromLatin1(type.Name));
    auto* weekdays = new QHBoxLayout;
    weekdays->addWidget(dayType_);
    // Monday first, as the day types read.
    for (const int day : {1, 2, 3, 4, 5, 6, 0}) {
        weekdays_[day] = new QCheckBox(QString::fromLatin1(kWeekdayNames[day]));
        weekdays_[day]->setObjectName(QStringLiteral("Giorno_%1_CHK").arg(day));
        weekdays_[day]->setAccessibleDescription(QStringLiteral("Weekdays of the days counted"));
        weekdays->addWidget(weekdays_[day]);
    }
    grid->addLayout(weekdays, caption(QStringLiteral("Giorni_LAB"), QStringLiteral("&Days"), dayType_), 1);

    auto* months = new QGridLayout;
    for (int month = 0; month < 12; ++month) {
        months_[month] = new QCheckBox(QString::fromLatin1(kMonthNames[month]));
        months_[month]->setObjectName(QStringLiteral("Mese_%1_CHK").arg(month + 1));
        months_[month]->setChecked(true);
        months_[month]->setAccessibleDescription(QStringLiteral("Months of the days counted"));
        months->addWidget(months_[month], month / 6, month % 6);
    }
    grid->addLayout(months, caption(QStringLiteral("Mesi_LAB"), QStringLiteral("&Months"), months_[0], false), 1);

    skipped_ = new QPlainTextEdit;
    skipped_->setObjectName(QStringLiteral("Date_escluse_TXT"));
    skipped_->setTabChangesFocus(true);
    skipped_->setPlaceholderText(QStringLiteral("2016-05-30, 2016-07-04 (holidays: typed or pasted)"));
    skipped_->setFixedHeight(skipped_->fontMetrics().lineSpacing() * 3 + 12);
    grid->addWidget(skipped_, caption(QStringLiteral("Date_escluse_LAB"), QStringLiteral("Dates to s&kip"), skipped_), 1);

    skipRestricted_ = new QCheckBox(QStringLiteral("Skip days with a &restriction code (construction, weather, ...)"));
    skipRestricted_->setObjectName(QStringLiteral("Limitati_CHK"));
    skipRestricted_->setChecked(true);
    grid->addWidget(skipRestricted_, grid->rowCount(), 1);

    design_ = new QComboBox;
    design_->setObjectName(QStringLiteral("Progetto_CMB"));
    design_->addItems({QStringLiteral("Mean of the days"), QStringLiteral("Percentile of the days")});
    percentile_ = new QSpinBox;
    percentile_->setObjectName(QStringLiteral("Percentile_SPN"));
    percentile_->setRange(1, 100);
    percentile_->setValue(85);
    percentile_->setAccessibleName(QStringLiteral("Percentile"));
    auto* design = new QHBoxLayout;
    design->addWidget(design_);
    design->addWidget(percentile_);
    design->addStretch(1);
    grid->addLayout(design, caption(QStringLiteral("Progetto_LAB"), QStringLiteral("Design &day"), design_), 1);
    grid->setColumnStretch(1, 1);

    outcome_ = new QLabel;
    outcome_->setObjectName(QStringLiteral("Esito_LAB"));
    outcome_->setWordWrap(true);
    outcome_->setMinimumWidth(480);
    layout->addWidget(outcome_);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    use_ = CommandButton(QStringLiteral("Usa_BTN"), QStringLiteral("Use"),
                         QStringLiteral("Takes this design day as the day plan's counts"));
    QPushButton* cancel = CommandButton(QStringLiteral("Annulla_BTN"), QStringLiteral("Cancel"),
                                        QStringLiteral("Closes the choice and changes nothing"));
    use_->setDefault(true);
    commands->addWidget(use_);
    commands->addWidget(cancel);
    layout->addLayout(commands);
    connect(use_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    connect(dayType_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetWeekdays(kDayTypes[index].Weekdays); });
    SetWeekdays(kDayTypes[0].Weekdays);
    connect(station_, &QComboBox::currentIndexChanged, this, &TConteggiStazione::ShowOutcome);
    for (QCheckBox* box : weekdays_)
        connect(box, &QCheckBox::toggled, this, &TConteggiStazione::ShowOutcome);
    for (QCheckBox* box : months_)
        connect(box, &QCheckBox::toggled, this, &TConteggiStazione::ShowOutcome);
    connect(skipRestricted_, &QCheckBox::toggled, this, &TConteggiStazione::ShowOutcome);
    connect(skipped_, &QPlainTextEdit::textChanged, this, &TConteggiStazione::ShowOutcome);
    connect(design_, &QComboBox::currentIndexChanged, this, &TConteggiStazione::ShowOutcome);
    connect(percentile_, &QSpinBox::valueChanged, this, &TConteggiStazione::ShowOutcome);
    ShowOutcome();
}

void TConteggiStazione::SetWeekdays(std::uint8_t weekdays)
{
    for (int day = 0; day < 7; ++day) {
        const QSignalBlocker quiet(weekdays_[day]);
        weekdays_[day]->setChecked((weekdays >> day & 1U) != 0);
    }
    ShowOutcome();
}

StationChoice TConteggiStazione::Asked() const
{
    StationChoice choice;
    if (station_->currentIndex() >= 0) {
        choice.Station = stations_[std::size_t(station_->currentIndex())].first;
        choice.Direction = stations_[std::size_t(station_->currentIndex())].second;
    }
    choice.Rule.Weekdays = 0;
    for (int day = 0; day < 7; ++day)
        if (weekdays_[day]->isChecked())
            choice.Rule.Weekdays = static_cast<std::uint8_t>(choice.Rule.Weekdays | 1U << day);
    choice.Rule.Months = 0;
    for (int month = 0; month < 12; ++month)
        if (months_[month]->isChecked())
            choice.Rule.Months = static_cast<std::uint16_t>(choice.Rule.Months | 1U << month);
    choice.Rule.SkipRestricted = skipRestricted_->isChecked();
    choice.Rule.Percentile = design_->currentIndex() == 1 ? percentile_->value() : 0;
    if (const auto skipped = ParseDateList(skipped_->toPlainText().toStdString());
        std::holds_alternative<std::vector<CountDate>>(skipped))
        choice.Rule.SkippedDates = std::get<std::vector<CountDate>>(skipped);
    return choice;
}

std::variant<DesignDay, std::string> TConteggiStazione::Outcome() const
{
    if (station_->currentIndex() < 0)
        return std::string("the file holds no station's counts");
    if (const auto skipped = ParseDateList(skipped_->toPlainText().toStdString());
        std::holds_alternative<std::string>(skipped))
        return "dates to skip: " + std::get<std::string>(skipped);
    const StationChoice asked = Asked();
    return MakeDesignDay(*days_, asked.Station, asked.Direction, asked.Rule);
}

std::optional<StationChoice> TConteggiStazione::Choice() const
{
    if (!std::holds_alternative<DesignDay>(Outcome()))
        return std::nullopt;
    return Asked();
}

void TConteggiStazione::ShowOutcome()
{
    if (outcome_ == nullptr)
        return;
    percentile_->setEnabled(design_->currentIndex() == 1);
    const auto outcome = Outcome();
    QString text;
    if (const auto* design = std::get_if<DesignDay>(&outcome)) {
        const StationChoice asked = Asked();
        text = QString::fromStdString(DesignDayDescription(asked.Station, asked.Direction, asked.Rule, *design));
    } else {
        text = QStringLiteral("No design day: ") + QString::fromStdString(std::get<std::string>(outcome));
    }
    outcome_->setText(text);
    outcome_->setAccessibleName(text);
    use_->setEnabled(std::holds_alternative<DesignDay>(outcome));
}

}  // namespace zorvanta
