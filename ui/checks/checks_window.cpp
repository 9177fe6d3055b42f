#include "checks/checks_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <variant>

#include "screens/calculator_frame.h"
#include "zoltera/rules/checks_display.h"
#include "platform/core_text.h"
#include "look/look.h"

namespace zoltera::ui {

namespace {

// Room for the figures and their sources side by side, px.
constexpr int WINDOW_WIDTH = 820;
constexpr int GAP = 6;

QLabel* make_label(QWidget* parent, FontRole role, const QColor& ink, bool wrap = false) {
    auto* label = new QLabel(parent);
    label->setFont(font_of(role));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ink);
    label->setPalette(palette);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* heading(QWidget* parent, const QString& text) {
    QLabel* label = make_label(parent, FontRole::label, ACCENT_SALMON);
    label->setText(text);
    return label;
}

}  // namespace

ChecksWindow::ChecksWindow(CalculatorFrame& screen, BuildingKind building)
    : QWidget(&screen, Qt::Window), screen_(screen), building_(building) {
    setObjectName(QStringLiteral("comprobaciones"));
    setWindowTitle(QStringLiteral("Comprobaciones · %1").arg(screen.windowTitle()));
    setAccessibleName(QStringLiteral("Comprobaciones"));
    setAccessibleDescription(
        QStringLiteral("El cálculo mostrado frente a la demanda de referencia del CTE y al "
                       "Real Decreto 487/2022"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(font_of(FontRole::window));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, GROUND_BLUE);
    palette.setColor(QPalette::WindowText, WHITE);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(GAP);
    QLabel* title = make_label(this, FontRole::heading, WHITE);
    title->setText(qt_text(checks_title(building)));
    layout->addWidget(title);
    summary_ = make_label(this, FontRole::text, WHITE, true);
    summary_->setObjectName(QStringLiteral("checks_summary"));
    layout->addWidget(summary_);

    build_inputs();
    layout->addWidget(heading(this, QStringLiteral("Datos de la comprobación")));
    auto* inputs = new QHBoxLayout;
    for (QWidget* input : {static_cast<QWidget*>(bedrooms_), static_cast<QWidget*>(category_),
                           static_cast<QWidget*>(persons_)}) {
        if (!input) continue;
        QLabel* label = make_label(this, FontRole::text, WHITE);
        label->setText(input->accessibleName() + QStringLiteral(":"));
        label->setBuddy(input);
        inputs->addWidget(label);
        inputs->addWidget(input);
    }
    inputs->addWidget(input_default_, 1);
    inputs->addWidget(defaults_);
    layout->addLayout(inputs);

    no_result_ = make_label(this, FontRole::label, WHITE, true);
    no_result_->setObjectName(QStringLiteral("checks_no_result"));
    no_result_->setText(
        QStringLiteral("No hay ningún resultado que comprobar: la pantalla no muestra ningún "
                       "cálculo. Pulse CALCULAR en ella y las comprobaciones aparecerán aquí."));
    no_result_->setAccessibleName(no_result_->text());
    layout->addWidget(no_result_);

    build_checks();
    layout->addWidget(checks_);

    auto* close_row = new QHBoxLayout;
    close_row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Cerrar"), this);
    close->setObjectName(QStringLiteral("checks_close"));
    close->setAccessibleName(QStringLiteral("Cerrar"));
    close->setFont(font_of(FontRole::text));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    close_row->addWidget(close);
    layout->addLayout(close_row);

    setFixedWidth(WINDOW_WIDTH);

    // The screen's result changes with CALCULAR, REINICIAR, a step of the
    // bar, a change of unit and an input that empties the result boxes:
    // each changes what the result boxes show or moves the bar.
    for (const char* name : {"txtva", "txtp"}) {
        if (auto* box = screen.findChild<QLineEdit*>(QString::fromLatin1(name))) {
            connect(box, &QLineEdit::textChanged, this, [this] {
                if (isVisible()) refresh();
            });
        }
    }
    if (auto* bar = screen.findChild<QScrollBar*>(QStringLiteral("hscvas"))) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (isVisible()) refresh();
        });
    }
    QWidget* input = bedrooms_ ? static_cast<QWidget*>(bedrooms_)
                     : category_ ? static_cast<QWidget*>(category_)
                                 : static_cast<QWidget*>(persons_);
    setTabOrder(input, defaults_);
    setTabOrder(defaults_, close);
    refresh();
}

void ChecksWindow::build_inputs() {
    const CheckInput shown = check_input(building_, nullptr, options_);
    const auto set_input = [&shown](QWidget* input, const char* name) {
        input->setObjectName(QString::fromLatin1(name));
        input->setAccessibleName(qt_text(shown.label));
        input->setAccessibleDescription(qt_text(shown.description));
        input->setFont(font_of(FontRole::box));
        input->setFocusPolicy(Qt::StrongFocus);
    };
    switch (building_) {
        case BuildingKind::housing:
            bedrooms_ = new QSpinBox(this);
            bedrooms_->setRange(shown.min, shown.max);
            bedrooms_->setValue(shown.value);
            set_input(bedrooms_, "checks_bedrooms");
            connect(bedrooms_, &QSpinBox::valueChanged, this, [this](int bedrooms) {
                if (showing_inputs_) return;
                options_.bedrooms_per_dwelling = bedrooms;
                refresh();
            });
            break;
        case BuildingKind::hotel:
            category_ = new QComboBox(this);
            for (const cte::HotelCategory category : HOTEL_CATEGORY_ROWS)
                category_->addItem(qt_text(hotel_category_text(category)));
            set_input(category_, "checks_hotel_category");
            connect(category_, &QComboBox::currentIndexChanged, this, [this](int index) {
                if (showing_inputs_ || index < 0) return;
                options_.hotel_category = HOTEL_CATEGORY_ROWS[static_cast<std::size_t>(index)];
                refresh();
            });
            break;
        case BuildingKind::sports_centre:
            persons_ = new QSpinBox(this);
            persons_->setRange(shown.min, shown.max);
            set_input(persons_, "checks_persons_per_day");
            connect(persons_, &QSpinBox::valueChanged, this, [this](int persons) {
                if (showing_inputs_) return;
                options_.persons_per_day = persons;
                refresh();
            });
            break;
    }
    input_default_ = make_label(this, FontRole::notice, ACCENT_SALMON, true);
    input_default_->setObjectName(QStringLiteral("checks_input_default"));
    defaults_ = new QPushButton(QStringLiteral("&Valores por defecto"), this);
    defaults_->setObjectName(QStringLiteral("checks_defaults"));
    defaults_->setAccessibleName(QStringLiteral("Valores por defecto"));
    defaults_->setAccessibleDescription(
        QStringLiteral("Vuelve a los datos de la comprobación por defecto"));
    defaults_->setFont(font_of(FontRole::text));
    connect(defaults_, &QPushButton::clicked, this, &ChecksWindow::restore_defaults);
}

void ChecksWindow::build_checks() {
    checks_ = new QWidget(this);
    checks_->setObjectName(QStringLiteral("checks_figures"));
    auto* grid = new QGridLayout(checks_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3 * GAP);
    grid->setVerticalSpacing(GAP / 2);
    int row = 0;
    grid->addWidget(heading(checks_, QStringLiteral("Demanda de referencia y depósito")), row++, 0,
                    1, 3);
    for (FigureRow& figure : figures_) {
        figure.label = make_label(checks_, FontRole::text, WHITE, true);
        figure.value = make_label(checks_, FontRole::text, WHITE);
        figure.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figure.source = make_label(checks_, FontRole::notice, ACCENT_SALMON);
        grid->addWidget(figure.label, row, 0);
        grid->addWidget(figure.value, row, 1);
        grid->addWidget(figure.source, row++, 2);
    }
    grid->addWidget(heading(checks_, QStringLiteral("Legionela")), row++, 0, 1, 3);
    for (VerdictRow& verdict : verdicts_) {
        verdict.label = make_label(checks_, FontRole::text, WHITE, true);
        verdict.text = make_label(checks_, FontRole::notice, WHITE, true);
        verdict.source = make_label(checks_, FontRole::notice, ACCENT_SALMON);
        grid->addWidget(verdict.label, row, 0, Qt::AlignTop);
        grid->addWidget(verdict.text, row, 1, Qt::AlignTop);
        grid->addWidget(verdict.source, row++, 2, Qt::AlignTop);
    }
    remark_ = make_label(checks_, FontRole::notice, WHITE, true);
    remark_->setObjectName(QStringLiteral("checks_method_remark"));
    grid->addWidget(remark_, row++, 0, 1, 3);
    grid->addWidget(heading(checks_, QStringLiteral("Fuentes")), row++, 0, 1, 3);
    sources_ = make_label(checks_, FontRole::notice, ACCENT_SALMON, true);
    sources_->setObjectName(QStringLiteral("checks_sources"));
    grid->addWidget(sources_, row++, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
}

void ChecksWindow::restore_defaults() {
    options_ = CheckOptions{};
    refresh();
}

void ChecksWindow::show_inputs(const CalculationRecord* record) {
    showing_inputs_ = true;
    const CheckInput shown = check_input(building_, record, options_);
    if (bedrooms_) bedrooms_->setValue(shown.value);
    if (category_) category_->setCurrentIndex(shown.value);
    if (persons_) persons_->setValue(shown.value);
    input_default_->setText(qt_text(shown.default_text));
    showing_inputs_ = false;
}

void ChecksWindow::show_checks(const CalculationRecord& record) {
    const ShownChecks checks = shown_checks(record, options_);
    const auto source_of = [&checks](const ShownCheck& shown) {
        return qt_text(checks.sources[static_cast<std::size_t>(shown.source - 1)]);
    };
    for (std::size_t i = 0; i < figures_.size() && i < checks.figures.size(); ++i) {
        const ShownCheck& figure = checks.figures[i];
        FigureRow& row = figures_[i];
        const QString value = qt_text(figure.text);
        row.label->setText(qt_text(figure.label));
        row.value->setText(value);
        row.source->setText(QStringLiteral("[%1]").arg(figure.source));
        row.value->setAccessibleName(qt_text(figure.label) + QStringLiteral(": ") + value);
        row.value->setAccessibleDescription(QStringLiteral("Fuente: ") + source_of(figure));
        row.value->setToolTip(source_of(figure));
        row.source->setToolTip(source_of(figure));
    }
    for (std::size_t i = 0; i < verdicts_.size() && i < checks.verdicts.size(); ++i) {
        const ShownCheck& verdict = checks.verdicts[i];
        VerdictRow& row = verdicts_[i];
        row.label->setText(qt_text(verdict.label));
        row.text->setText(qt_text(verdict.text));
        row.text->setAccessibleName(qt_text(verdict.label) + QStringLiteral(": ") +
                                    qt_text(verdict.text));
        row.text->setAccessibleDescription(QStringLiteral("Fuente: ") + source_of(verdict));
        row.source->setText(QStringLiteral("[%1]").arg(verdict.source));
        row.source->setToolTip(source_of(verdict));
    }
    remark_->setVisible(!checks.remark.empty());
    remark_->setText(qt_text(checks.remark));
    remark_->setAccessibleName(remark_->text());

    QStringList lines;
    for (std::size_t i = 0; i < checks.sources.size(); ++i) {
        lines << QStringLiteral("[%1] %2").arg(i + 1).arg(qt_text(checks.sources[i]));
    }
    sources_->setText(lines.join(QLatin1Char('\n')));
    sources_->setAccessibleName(QStringLiteral("Fuentes: ") + lines.join(QStringLiteral("; ")));
}

void ChecksWindow::refresh() {
    const std::optional<CalculationRecord> record = screen_.shown_record();
    show_inputs(record ? &*record : nullptr);
    no_result_->setVisible(!record);
    checks_->setVisible(record.has_value());
    if (record) {
        show_checks(*record);
    }
    summary_->setText(qt_text(checks_summary(record ? &*record : nullptr)));
    summary_->setAccessibleName(summary_->text());
    if (layout()) layout()->activate();
    resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
}

void ChecksWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChecksWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

}  // namespace zoltera::ui

// Its meta-object code, compiled with it.
#include "moc_checks_window.cpp"
