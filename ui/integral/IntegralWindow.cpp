/*
 * Builds and runs the definite-integral window in three grid rows: the bound buttons, one row per
 * graph with its two radio columns, and the mode buttons with the slice count. The constructor
 * sets two hooks on IntervalHost. Through them the graph window shows the interval, and the
 * pipeline reports when it has drawn it. Each pictureReady then refreshes the bound pictures and,
 * when the interval was drawn, recomputes the values. Document change signals put the radio, mode
 * and slice controls back in step with the interval. Free functions keep one open window through a
 * QPointer and give the graph window the draggability checks and the drop handlers for the
 * interval ends.
 */
#include "ui/integral/IntegralWindow.h"

#include "engine/evaluation/DocumentSlots.h"
#include "engine/values/NumberText.h"
#include "plot/formula/FormulaLayout.h"
#include "plot/labels/IntervalOverlay.h"
#include "ui/ShowMsg.h"
#include "ui/calculator/CalcForm.h"
#include "ui/controller/DocumentController.h"
#include "ui/integral/IntegralCommands.h"
#include "ui/settings/ToolWindowPlaces.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace veltar {

namespace {

// QPointer becomes null when the window is deleted, which happens on close since
// ToggleIntegralWindow sets WA_DeleteOnClose.
QPointer<TFormIvalue>& OpenWindow() {
    static QPointer<TFormIvalue> window;
    return window;
}

// The window whose values the interval overlay refreshes; a closed window
// that waits for its deletion no longer does.
TFormIvalue*& HookedWindow() {
    static TFormIvalue* window = nullptr;
    return window;
}

void Unhook(TFormIvalue* window) {
    // Only the window that set the hooks clears them, so the destructor that follows closeEvent
    // does nothing and can't clear a newer window's hooks.
    if (HookedWindow() != window) return;
    IntervalHost().toolDown = nullptr;
    IntervalHost().showIvalue = nullptr;
    HookedWindow() = nullptr;
}

constexpr int kFormulaPixels = 16;
constexpr int kMaxFormulaHeight = 40;
constexpr int kRadioWidth = 36;

// A bound typeset on white; a bound without a token string shows its text.
QPixmap BoundPicture(const TVeltarfunction& bound) {
    const FormulaLayout layout = FitFormula(bound, kFormulaPixels, kMaxFormulaHeight);
    const QString text = QString::fromStdU16String(bound.TextType);
    const bool typeset = !bound.DispType.empty();
    // A bound with tokens is measured by its typeset layout; one without is measured by the plain
    // text's width in the default font.
    const int width = typeset ? layout.width() : QFontMetrics(QFont()).horizontalAdvance(text);
    // Padding and minimum size keep even a tiny or empty bound clickable: a 10-pixel text still
    // gives a 32×22 picture.
    QPixmap picture(std::max(width + 8, 32), std::max(layout.neededHeight() + 4, 22));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // A left margin of 4 pixels for the formula or text.
    const QRectF area(4, 0, picture.width() - 4, picture.height());
    if (typeset)
        DrawFormula(painter, area, layout, Qt::black);
    else
        painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft, text);
    return picture;
}

// A bound whose value is undefined shows "error" as its tooltip.
QString ValueHint(const Tvalue& value) {
    return value.effective ? QString::fromStdString(FormatNumber(value.Value)) : QStringLiteral("error");
}

QRadioButton* Radio(const QString& name, QButtonGroup* group, int id, QWidget* parent) {
    auto* radio = new QRadioButton(parent);
    radio->setAccessibleName(name);
    // Same width as the column captions, so the radios line up under their headers.
    radio->setFixedWidth(kRadioWidth);
    group->addButton(radio, id);
    return radio;
}

} // namespace

// Built with Qt::Tool, so it opens as a tool window over its parent.
TFormIvalue::TFormIvalue(DocumentController& controller, QWidget* parent)
    : QDialog(parent, Qt::Tool), controller_(controller) {
    setWindowTitle(QStringLiteral("定積分"));
    auto* layout = new QGridLayout(this);
    buildBounds(layout);
    buildRows(layout);
    buildBottom(layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    HookedWindow() = this;
    // While this window holds the hooks, the graph window is told the integral tool is down and
    // draws the interval.
    IntervalHost().toolDown = [] { return true; };
    // The pipeline's call only sets a flag; values are recomputed on the next pictureReady, after
    // the drawing is done.
    IntervalHost().showIvalue = [this] { intervalDrawn_ = true; };
    connect(&controller_, &DocumentController::pictureReady, this, [this] {
        ShowIx();
        if (intervalDrawn_) showIvalue();
        intervalDrawn_ = false;
        // This runs after showIvalue, so the drawing that follows a click in the shown column
        // still skips the recomputation, and the drawing after that recomputes again.
        recalc_ = true;
    });
    connect(&controller_, &DocumentController::documentChanged, this, &TFormIvalue::showChoices);
    connect(&controller_, &DocumentController::documentReplaced, this, &TFormIvalue::showChoices);
    showChoices();
    ShowIx();
    showIvalue();
    // A remembered position is pulled back onto a screen before use.
    if (const auto& place = RememberedToolWindows().integral)
        move(KeptOnScreen(QRect(*place, size())).topLeft());
    // Asks for a drawing so the interval appears and the values arrive through pictureReady.
    controller_.requestRedraw();
}

TFormIvalue::~TFormIvalue() {
    Unhook(this);
}

void TFormIvalue::buildBounds(QGridLayout* layout) {
    auto* bounds = new QWidget(this);
    auto* row = new QHBoxLayout(bounds);
    row->setContentsMargins(0, 0, 0, 0);
    lower_ = newBoundButton(false);
    upper_ = newBoundButton(true);
    for (QToolButton* button : {lower_, upper_}) {
        auto* label = new QLabel(button->accessibleName(), bounds);
        label->setBuddy(button);
        row->addWidget(label);
        row->addWidget(button);
    }
    row->addStretch(1);
    layout->addWidget(bounds, 0, 0);
}

QToolButton* TFormIvalue::newBoundButton(bool upper) {
    auto* button = new QToolButton(this);
    button->setAccessibleName(upper ? QStringLiteral("上限") : QStringLiteral("下限"));
    button->setCursor(Qt::PointingHandCursor);
    // The button's main part opens the calculator, and its arrow opens the preset menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    auto* presets = new QMenu(button);
    for (const QString& text : upper ? UpperBoundPresets() : LowerBoundPresets())
        presets->addAction(text, this, [this, upper, text] { SetBoundText(controller_, upper, text); });
    button->setMenu(presets);
    connect(button, &QToolButton::clicked, this, [this, upper] { editBound(upper); });
    return button;
}

void TFormIvalue::buildRows(QGridLayout* layout) {
    auto* list = new QWidget(this);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* header = new QHBoxLayout;
    header->addStretch(1);
    for (const QString& caption : {QStringLiteral("表示"), QStringLiteral("差")}) {
        auto* label = new QLabel(caption, list);
        label->setFixedWidth(kRadioWidth);
        header->addWidget(label);
    }
    column->addLayout(header);
    shown_ = new QButtonGroup(this);
    subtracted_ = new QButtonGroup(this);
    // Each row's radio ids are its graph number, so idClicked gives the graph directly.
    const auto addRow = [&](int graph) {
        auto* row = new QWidget(list);
        row->setAccessibleName(graph ? QStringLiteral("y%1").arg(graph) : QStringLiteral("なし"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        Row& r = rows_[std::size_t(graph)];
        // Every graph's label is at most "y20", so left(3) never cuts one short.
        r.letter = new QLabel(graph ? QStringLiteral("y%1").arg(graph).left(3) : QStringLiteral(" 0"), row);
        r.letter->setFixedWidth(28);
        r.value = new QLineEdit(row);
        r.value->setReadOnly(true);
        r.value->setAccessibleName(QStringLiteral("値"));
        r.value->setMinimumWidth(160);
        // Row 0 ("none") has no value, and the stretch added below keeps its radios aligned with
        // the others.
        r.value->setVisible(graph != 0);
        line->addWidget(r.letter);
        line->addWidget(r.value, 1);
        if (!graph) line->addStretch(1);
        line->addWidget(Radio(QStringLiteral("表示"), shown_, graph, row));
        line->addWidget(Radio(QStringLiteral("差"), subtracted_, graph, row));
        column->addWidget(row);
    };
    for (int graph = 1; graph <= kYfxCount; ++graph) addRow(graph);
    addRow(0);
    connect(shown_, &QButtonGroup::idClicked, this, [this](int graph) {
        // Choosing the shown graph changes only the shading, so the next drawing leaves the values
        // alone.
        recalc_ = false;
        ChooseShownGraph(controller_, graph);
    });
    connect(subtracted_, &QButtonGroup::idClicked, this,
            [this](int graph) { ChooseSubtractedGraph(controller_, graph); });
    layout->addWidget(list, 1, 0);
}

void TFormIvalue::buildBottom(QGridLayout* layout) {
    auto* bottom = new QWidget(this);
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    mode_ = new QButtonGroup(this);
    for (const bool area : {false, true}) {
        auto* button = new QToolButton(bottom);
        const QString caption = area ? QStringLiteral("面積") : QStringLiteral("定積分");
        button->setText(caption);
        button->setToolTip(caption);
        button->setAccessibleName(caption);
        button->setCheckable(true);
        // Id 0 is the signed integral and id 1 the area, matching AreaQ in showChoices.
        mode_->addButton(button, area ? 1 : 0);
        row->addWidget(button);
    }
    connect(mode_, &QButtonGroup::idClicked, this, [this](int id) { ChooseAreaMode(controller_, id == 1); });
    row->addStretch(1);
    slices_ = new QLineEdit(bottom);
    // Only digits can be typed, so refused counts are zero, too large or too long.
    slices_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), slices_));
    slices_->setToolTip(QStringLiteral("定積分の区画数"));
    slices_->setAccessibleName(QStringLiteral("区画数"));
    slices_->setFixedWidth(48);
    auto* label = new QLabel(QStringLiteral("区画数"), bottom);
    label->setBuddy(slices_);
    row->addWidget(label);
    row->addWidget(slices_);
    connect(slices_, &QLineEdit::editingFinished, this, &TFormIvalue::acceptSliceCount);
    layout->addWidget(bottom, 2, 0);
}

QAbstractButton* TFormIvalue::shownButton(int row) const {
    return shown_->button(row);
}

QAbstractButton* TFormIvalue::subtractedButton(int row) const {
    return subtracted_->button(row);
}

QAbstractButton* TFormIvalue::signedButton() const {
    return mode_->button(0);
}

QAbstractButton* TFormIvalue::areaButton() const {
    return mode_->button(1);
}

void TFormIvalue::showChoices() {
    const Tinterval& interval = Doc().Interval;
    // Ids without a button are skipped, so an out-of-range DFuncno or SFuncno checks nothing.
    if (QAbstractButton* b = shown_->button(interval.DFuncno)) b->setChecked(true);
    if (QAbstractButton* b = subtracted_->button(interval.SFuncno)) b->setChecked(true);
    mode_->button(interval.AreaQ ? 1 : 0)->setChecked(true);
    // The slice text is left alone while it has focus, so a change elsewhere doesn't overwrite
    // what is being typed.
    if (!slices_->hasFocus()) slices_->setText(QString::number(interval.SliceNo));
}

void TFormIvalue::acceptSliceCount() {
    const QString typed = slices_->text();
    // The old count is put back first, so a refused or blank entry leaves it shown; "0" shows the
    // old count and then the message.
    slices_->setText(QString::number(Doc().Interval.SliceNo));
    const SliceInput input = SetSliceCount(controller_, typed);
    if (input == SliceInput::Accepted) slices_->setText(QString::number(Doc().Interval.SliceNo));
    if (input == SliceInput::Refused)
        ShowMsg(QStringLiteral("区画数は200以下の自然数です"), MsgKind::Error, MsgButtons::Ok);
}

void TFormIvalue::editBound(bool upper) {
    // While set, drops of interval ends on the graph are ignored, because SetIntervalS and
    // SetIntervalE check OnchangeEnabled.
    onchangeEnabled_ = true;
    CalculatorOwner owner;
    owner.kind = upper ? OwnerKind::IntervalEnd : OwnerKind::IntervalStart;
    owner.caption = boundButton(upper)->accessibleName();
    OpenCalculatorFor(controller_, owner, this);
    ShowIx();
    // The flag is cleared before the redraw, so drops work again afterwards.
    onchangeEnabled_ = false;
    controller_.requestRedraw();
}

void TFormIvalue::ShowIx() {
    const Tinterval& interval = Doc().Interval;
    for (const bool upper : {false, true}) {
        QToolButton* button = boundButton(upper);
        const TVeltarfunction& bound = upper ? interval.Efunc : interval.Sfunc;
        const QPixmap picture = BoundPicture(bound);
        // The icon size follows the picture, so a tall formula isn't scaled down.
        button->setIcon(picture);
        button->setIconSize(picture.size());
        button->setToolTip(ValueHint(upper ? interval.Evalue : interval.Svalue));
        button->setAccessibleDescription(QString::fromStdU16String(bound.TextType));
    }
}

void TFormIvalue::showIvalue() {
    // While recalc_ is false the old values stay shown.
    if (!recalc_) return;
    placeRows(ComputeIntegrals(Doc().Interval));
}

void TFormIvalue::placeRows(const IntegralValues& values) {
    for (int graph = 1; graph <= kYfxCount; ++graph) {
        const Row& row = rows_[std::size_t(graph)];
        const bool shown = GraphDefined(graph) && Doc().Yfx[std::size_t(graph)].visible;
        // A row without a shown graph reads "0" once the bounds are defined and is then hidden;
        // undefined bounds show "---".
        row.value->setText(shown || !values.boundsDefined ? IntegralText(values, graph)
                                                          : QStringLiteral("0"));
        row.value->parentWidget()->setVisible(shown);
    }
}

void TFormIvalue::closeEvent(QCloseEvent* event) {
    // The position is remembered for the next opening, before the window is deleted.
    RememberedToolWindows().integral = pos();
    Unhook(this);
    // Redraws so the graph window drops the interval once the hooks are gone.
    controller_.requestRedraw();
    QDialog::closeEvent(event);
}

TFormIvalue* ToggleIntegralWindow(DocumentController& controller, QWidget* parent) {
    QPointer<TFormIvalue>& open = OpenWindow();
    // Only a visible window counts as open; closing it deletes it and returns nullptr.
    if (open && open->isVisible()) {
        open->close();
        return nullptr;
    }
    open = new TFormIvalue(controller, parent);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
    return open;
}

TFormIvalue* IntegralWindow() {
    TFormIvalue* open = OpenWindow();
    return open && open->isVisible() ? open : nullptr;
}

bool Sdraggable() {
    return IntegralWindow() && BoundDraggable(Doc().Interval.Sfunc);
}

bool Edraggable() {
    return IntegralWindow() && BoundDraggable(Doc().Interval.Efunc);
}

void SetIntervalS(DocumentController& controller, Extended sx) {
    // A drop is applied when no visible window exists or when no bound is being edited in the
    // calculator.
    if (!IntegralWindow() || !IntegralWindow()->OnchangeEnabled()) SetIntervalEnd(controller, false, sx);
}

void SetIntervalE(DocumentController& controller, Extended ex) {
    if (!IntegralWindow() || !IntegralWindow()->OnchangeEnabled()) SetIntervalEnd(controller, true, ex);
}

} // namespace veltar
