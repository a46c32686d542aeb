/*
 * Builds the modeless point dialog around a PointDialogModel and keeps its widgets and the model
 * in step. Every widget handler writes into the model's working copy, and style changes are
 * previewed on the document through the controller at once. showCopy pushes the whole copy into
 * the widgets under the showing_ flag, so that handlers do not echo those values back, and then
 * lets showGroups choose which rows and groups are visible. While the dialog is open, the graph
 * window reports clicks through the controller's pointPicked hook. done() is the single exit: it
 * cancels unless OK or document closing already set done_, restores the mouse mode and unhooks the
 * graph window.
 */
#include "ui/dialogs/PntProperty.h"

#include "ui/ShowMsg.h"
#include "ui/calculator/CalcForm.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/SegProperty.h"
#include "ui/dialogs/StyleControls.h"
#include "ui/markup/TextMarkup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace veltar {

namespace {

// A QPointer becomes null by itself when the dialog deletes itself on close, which lets
// OpenPointDialog open a new one.
QPointer<PntProperty> gOpenDialog;

// A chosen preset is written as the range end's formula text just as it stands, without going
// through the calculator.
const QStringList kHighPresets{"1", "5", "10", "b", "n", "Pi", "2Pi", "2nPi", "180", "360"};
const QStringList kLowPresets{"1", "0", "-1", "-5", "-10", "a", "-Pi", "-180"};
// The pattern list runs 1..kLastPattern, while its combo indexes run from 0. Handlers add 1 to the
// index and showCopy subtracts 1 from the field.
constexpr int kLastPointStyle = 1;
constexpr int kLastPattern = 8;
constexpr int kLastFigureType = 3;

QCheckBox* Box(const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setAccessibleName(caption);
    return box;
}

// With auto-default off, Enter triggers only the button marked default, which is OK.
QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

QLabel* Caption(const QString& text, QWidget* field) {
    // The label is parented to the field's parent, so the field must already have its parent when
    // this is called.
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

QPushButton* FormulaButton(const QString& name, const QString& hint, QWidget* parent) {
    // The button carries no text of its own, because drawPictures paints the formula onto it.
    auto* button = new QPushButton(parent);
    button->setAccessibleName(name);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setMinimumWidth(160);
    return button;
}

// A range end's picture with a menu button of presets beside it.
QWidget* RangeEnd(QPushButton* picture, const QStringList& presets, const QString& name,
                  const std::function<void(const QString&)>& choose) {
    // The row takes the picture's current parent, and the picture then moves into the row, so it
    // must be parented before this call.
    auto* row = new QWidget(picture->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    picture->setParent(row);
    auto* more = new QToolButton(row);
    more->setText(QStringLiteral("▼"));
    more->setAccessibleName(name + QStringLiteral("の候補"));
    more->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(more);
    // Each action captures its preset by value and uses the row as context, so the actions stop
    // with the row.
    for (const QString& preset : presets) menu->addAction(preset, row, [choose, preset] { choose(preset); });
    more->setMenu(menu);
    layout->addWidget(picture, 1);
    layout->addWidget(more);
    return row;
}

} // namespace

PntProperty::PntProperty(DocumentController& controller, int slot, PointOrigin origin, QWidget* parent)
    : QDialog(parent), controller_(controller), model_(slot, origin), previousMode_(controller.mouseMode()) {
    setWindowTitle(model_.caption());
    // The dialog deletes itself when closed, which also clears gOpenDialog.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildKindRow());
    layout->addWidget(buildPosition());
    // The group pointers are kept so that showGroups can hide and title them for each kind.
    layout->addWidget(range_ = buildRange());
    layout->addWidget(curve_ = buildCurve());
    layout->addWidget(circle_ = buildCircle());
    layout->addWidget(mark_ = buildMark());
    layout->addWidget(buildLabel());
    layout->addWidget(buildButtons());
    // The origin point can have its style and kind edited, but not its position, locus, dragging,
    // afterimage, components or deletion.
    if (model_.isOrigin()) {
        for (QWidget* w : std::initializer_list<QWidget*>{position_, locusWidth_, drag_, markAfterimage_,
                                                          radiusDrag_, components_, delete_})
            w->setEnabled(false);
    }
    if (model_.boundToImplicit()) drag_->setEnabled(false);
    // showCopy touches every widget, so it must run after all the build calls.
    showCopy();
    // The mode is switched before the mouseModeChanged connection below, so this switch cannot
    // reject the dialog that is being built.
    if (controller_.mouseMode() != MouseMode::PlotPoints) controller_.setMouseMode(MouseMode::PlotPoints);
    // The destructor or done() clears this hook, so the graph window never calls a deleted dialog.
    controller_.participants().pointPicked = [this](int under, Extended wx, Extended wy) {
        return pointPicked(under, wx, wy);
    };
    connect(&controller_, &DocumentController::documentClosing, this, [this] {
        // Setting done_ first makes done() skip model_.cancel while the document is closing.
        done_ = true;
        reject();
    });
    // A right click in the graph window or another mode cancels the dialog.
    connect(&controller_, &DocumentController::mouseModeChanged, this, [this](MouseMode mode) {
        // done() sets done_ before it changes the mouse mode, so its own mode change does not
        // trigger a second reject.
        if (mode != MouseMode::PlotPoints && !done_) reject();
    });
}

PntProperty::~PntProperty() {
    // Closed without done(): the graph window must not call a dialog that is gone.
    if (!done_) controller_.participants().pointPicked = nullptr;
}

QWidget* PntProperty::buildKindRow() {
    auto* row = new QGroupBox(QStringLiteral("種類"), this);
    row->setAccessibleName(QStringLiteral("種類"));
    auto* layout = new QHBoxLayout(row);
    using enum PointKind;
    // The buttons' order: the parametric curve first among the curves.
    constexpr PointKind order[] = {Point,           Circle,     HorizontalLine, VerticalLine,
                                   ParametricCurve, PolarCurve, PointSequence};
    // kinds_ is indexed by the PointKind value, not by button order. showCopy dereferences every
    // entry from 1 to kMaxPointKind, so each of those kinds must appear in the order list.
    for (PointKind kind : order) {
        auto* button = new QToolButton(row);
        button->setText(KindHint(kind));
        button->setToolTip(KindHint(kind));
        button->setAccessibleName(KindHint(kind));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setEnabled(model_.kindEnabled(kind));
        kinds_[std::size_t(kind)] = button;
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, kind] { SetKind(kind); });
    }
    return row;
}

QWidget* PntProperty::buildPosition() {
    position_ = new QWidget(this);
    auto* form = new QFormLayout(position_);
    form->setContentsMargins(0, 0, 0, 0);
    // For letter P the row caption is " P =" and the button's accessible name is "P =".
    const QString letter = QStringLiteral(" ") + QChar(model_.letter()) + QStringLiteral(" =");
    vector_ = FormulaButton(letter.trimmed(), QStringLiteral("点の入力/編集"), position_);
    x_ = FormulaButton(QStringLiteral("x ="), QStringLiteral("座標の入力/編集"), position_);
    y_ = FormulaButton(QStringLiteral("y ="), QStringLiteral("座標の入力/編集"), position_);
    third_ = FormulaButton(QStringLiteral("r ="), QStringLiteral("半径の入力"), position_);
    components_ = Box(QStringLiteral("成分表示"), position_);
    form->addRow(vectorLabel_ = Caption(letter, vector_), vector_);
    form->addRow(xLabel_ = Caption(QStringLiteral(" x ="), x_), x_);
    form->addRow(yLabel_ = Caption(QStringLiteral(" y ="), y_), y_);
    form->addRow(thirdLabel_ = Caption(QStringLiteral(" r ="), third_), third_);
    form->addRow(components_);
    using Field = PointDialogModel::Field;
    connect(vector_, &QPushButton::clicked, this, [this] { editField(Field::Vector); });
    connect(x_, &QPushButton::clicked, this, [this] { editField(Field::X); });
    connect(y_, &QPushButton::clicked, this, [this] { editField(Field::Y); });
    connect(third_, &QPushButton::clicked, this, [this] { editField(Field::Third); });
    connect(components_, &QCheckBox::toggled, this, [this](bool on) {
        // showCopy calls setChecked, which emits toggled, and this guard stops that from writing
        // back into the model.
        if (showing_) return;
        model_.setComponentsShown(on);
        showGroups();
        drawPictures();
    });
    return position_;
}

QGroupBox* PntProperty::buildRange() {
    auto* group = new QGroupBox(QStringLiteral("変域"), this);
    group->setAccessibleName(QStringLiteral("変域"));
    auto* form = new QFormLayout(group);
    using Field = PointDialogModel::Field;
    rangeLow_ = FormulaButton(QStringLiteral("下端"), QStringLiteral("変域の下端"), group);
    rangeHigh_ = FormulaButton(QStringLiteral("上端"), QStringLiteral("変域の上端"), group);
    // Builds one preset handler per range end. The handler replaces that end's formula text in the
    // working copy, tells the model it was edited and repaints the buttons.
    auto choose = [this](Field field) {
        return [this, field](const QString& preset) {
            TVeltarfunction& end = *model_.ownerOf(field).workingCopy;
            end.TextType = preset.toStdU16String();
            model_.edited(field);
            drawPictures();
        };
    };
    letter_ = new QComboBox(group);
    letter_->setAccessibleName(QStringLiteral("パラメータ"));
    for (const char16_t* l : {u"a", u"b", u"c", u"d", u"m", u"n", u"p", u"q", u"s", u"t", u"u", u"v", u"k"})
        letter_->addItem(QString::fromStdU16String(l));
    // θ is stored in the model as '@' (see the activated handler), and every other entry is a
    // single letter.
    letter_->addItem(QStringLiteral("θ"));
    step_ = new QLineEdit(group);
    step_->setAccessibleName(QStringLiteral("増減幅"));
    auto* smaller = Button(QStringLiteral("<"), group);
    smaller->setAccessibleName(QStringLiteral("増減幅の減少"));
    auto* larger = Button(QStringLiteral(">"), group);
    larger->setAccessibleName(QStringLiteral("増減幅の増加"));
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(step_, 1);
    stepRow->addWidget(smaller);
    stepRow->addWidget(larger);
    sync_ = Box(QStringLiteral("ﾊﾟﾗﾒｰﾀの同期"), group);
    sync_->setToolTip(QStringLiteral("グローバルパラメータと同期する"));
    form->addRow(Caption(QStringLiteral("下端"), rangeLow_),
                 RangeEnd(rangeLow_, kLowPresets, QStringLiteral("下端"), choose(Field::RangeLow)));
    form->addRow(Caption(QStringLiteral("パラメータ"), letter_), letter_);
    form->addRow(Caption(QStringLiteral("上端"), rangeHigh_),
                 RangeEnd(rangeHigh_, kHighPresets, QStringLiteral("上端"), choose(Field::RangeHigh)));
    form->addRow(Caption(QStringLiteral("増減幅"), step_), stepRow);
    form->addRow(sync_);
    connect(rangeLow_, &QPushButton::clicked, this, [this] { editField(PointDialogModel::Field::RangeLow); });
    connect(rangeHigh_, &QPushButton::clicked, this,
            [this] { editField(PointDialogModel::Field::RangeHigh); });
    connect(letter_, &QComboBox::activated, this, [this](int) {
        const QString l = letter_->currentText();
        model_.setParameterLetter(l == QStringLiteral("θ") ? u'@' : l.at(0).unicode());
    });
    connect(step_, &QLineEdit::editingFinished, this, [this] {
        QString message;
        // On failure the message is shown. In both cases the field is reset to the model's step
        // text, so rejected input disappears.
        if (!model_.setStepText(step_->text(), &message)) ShowMsg(message, MsgKind::Error, MsgButtons::Ok);
        step_->setText(model_.stepText());
    });
    connect(smaller, &QPushButton::clicked, this, [this] {
        model_.stepSmaller();
        step_->setText(model_.stepText());
    });
    connect(larger, &QPushButton::clicked, this, [this] {
        model_.stepLarger();
        step_->setText(model_.stepText());
    });
    connect(sync_, &QCheckBox::toggled, this, [this](bool on) { model_.copy().prmsync = on; });
    return group;
}

QGroupBox* PntProperty::buildCurve() {
    auto* group = new QGroupBox(QStringLiteral("曲線"), this);
    group->setAccessibleName(QStringLiteral("曲線"));
    auto* form = new QFormLayout(group);
    curveWidth_ = NewWidthList(QStringLiteral("曲線の太さ"), group);
    curveColour_ = new ColourButton(QStringLiteral("曲線の色"), group);
    curveStyle_ = NewLineStyleList(QStringLiteral("曲線の線種"), group);
    curveAfterimage_ = Box(QStringLiteral("残像"), group);
    curveAfterimage_->setAccessibleName(QStringLiteral("曲線の残像"));
    form->addRow(Caption(QStringLiteral("太さ"), curveWidth_), curveWidth_);
    form->addRow(Caption(QStringLiteral("色"), curveColour_), curveColour_);
    form->addRow(Caption(QStringLiteral("線種"), curveStyle_), curveStyle_);
    form->addRow(curveAfterimage_);
    // The handlers below write through this reference taken once here, so they rely on
    // model_.copy() returning the same object for the dialog's whole life.
    TPointFunction& copy = model_.copy();
    connect(curveWidth_, &QComboBox::activated, this, [this, &copy](int i) {
        // The curve and circle groups share RWidth and RcolorNo, so a change in one group shows in
        // the other after the next showCopy.
        copy.RWidth = std::uint8_t(i);
        styleEdited();
    });
    connect(curveColour_, &ColourButton::colourChanged, this, [this, &copy](std::int32_t c) {
        copy.RcolorNo = c;
        styleEdited();
    });
    connect(curveStyle_, &QComboBox::activated, this, [this, &copy](int i) {
        copy.Lstyle = std::uint8_t(i);
        styleEdited();
    });
    connect(curveAfterimage_, &QCheckBox::toggled, this, [this](bool on) { model_.setCurveAfterimage(on); });
    return group;
}

QGroupBox* PntProperty::buildCircle() {
    auto* group = new QGroupBox(QStringLiteral("円"), this);
    group->setAccessibleName(QStringLiteral("円"));
    auto* form = new QFormLayout(group);
    circleColour_ = new ColourButton(QStringLiteral("円の色"), group);
    circleWidth_ = NewWidthList(QStringLiteral("円の太さ"), group);
    circleAfterimage_ = Box(QStringLiteral("残像"), group);
    circleAfterimage_->setAccessibleName(QStringLiteral("円の残像"));
    interiorColour_ = new ColourButton(QStringLiteral("内部の色"), group);
    pattern_ = NewNumberList(QStringLiteral("内部の模様"), 1, kLastPattern, group);
    figureType_ = NewNumberList(QStringLiteral("図形の型"), 0, kLastFigureType, group);
    radiusDrag_ = Box(QStringLiteral("ドラッグ"), group);
    radiusDrag_->setAccessibleName(QStringLiteral("円のドラッグ"));
    form->addRow(Caption(QStringLiteral("色"), circleColour_), circleColour_);
    form->addRow(Caption(QStringLiteral("太さ"), circleWidth_), circleWidth_);
    form->addRow(Caption(QStringLiteral("内部"), interiorColour_), interiorColour_);
    form->addRow(Caption(QStringLiteral("模様"), pattern_), pattern_);
    form->addRow(Caption(QStringLiteral("型"), figureType_), figureType_);
    form->addRow(circleAfterimage_);
    form->addRow(radiusDrag_);
    TPointFunction& copy = model_.copy();
    connect(circleColour_, &ColourButton::colourChanged, this, [this, &copy](std::int32_t c) {
        copy.RcolorNo = c;
        styleEdited();
    });
    connect(circleWidth_, &QComboBox::activated, this, [this, &copy](int i) {
        copy.RWidth = std::uint8_t(i);
        styleEdited();
    });
    connect(interiorColour_, &ColourButton::colourChanged, this, [this, &copy](std::int32_t c) {
        copy.DcolorNo = c;
        styleEdited();
    });
    connect(pattern_, &QComboBox::activated, this, [this, &copy](int i) {
        // The combo index is 0-based and PtnNo starts at 1, so index 2 stores pattern 3.
        copy.PtnNo = std::uint8_t(i + 1);
        styleEdited();
    });
    connect(figureType_, &QComboBox::activated, this, [this, &copy](int i) {
        copy.FigType = std::uint8_t(i);
        styleEdited();
    });
    connect(circleAfterimage_, &QCheckBox::toggled, this, [&copy](bool on) { copy.RAImage = on; });
    connect(radiusDrag_, &QCheckBox::toggled, this, [&copy](bool on) { copy.candragR = on; });
    return group;
}

QGroupBox* PntProperty::buildMark() {
    auto* group = new QGroupBox(QStringLiteral("点"), this);
    auto* form = new QFormLayout(group);
    markColour_ = new ColourButton(QStringLiteral("色"), group);
    markWidth_ = NewWidthList(QStringLiteral("太さ"), group);
    pointStyle_ = NewNumberList(QStringLiteral("点の形"), 0, kLastPointStyle, group);
    locusWidth_ = NewWidthList(QStringLiteral("軌跡"), group);
    drag_ = Box(QStringLiteral("ドラッグ"), group);
    markAfterimage_ = Box(QStringLiteral("残像"), group);
    form->addRow(Caption(QStringLiteral("色"), markColour_), markColour_);
    form->addRow(Caption(QStringLiteral("太さ"), markWidth_), markWidth_);
    form->addRow(pointStyleLabel_ = Caption(QStringLiteral("形"), pointStyle_), pointStyle_);
    form->addRow(locusLabel_ = Caption(QStringLiteral("軌跡"), locusWidth_), locusWidth_);
    form->addRow(drag_);
    form->addRow(markAfterimage_);
    TPointFunction& copy = model_.copy();
    connect(markColour_, &ColourButton::colourChanged, this, [this, &copy](std::int32_t c) {
        copy.PColorNo = c;
        styleEdited();
    });
    connect(markWidth_, &QComboBox::activated, this, [this, &copy](int i) {
        copy.PWidth = std::uint8_t(i);
        styleEdited();
    });
    connect(pointStyle_, &QComboBox::activated, this, [this, &copy](int i) {
        copy.PStyle = std::uint8_t(i);
        styleEdited();
    });
    // Locus width, dragging and the mark's afterimage only set fields, and they trigger no style
    // preview.
    connect(locusWidth_, &QComboBox::activated, this, [&copy](int i) { copy.Lwidth = std::uint8_t(i); });
    connect(drag_, &QCheckBox::toggled, this, [&copy](bool on) { copy.canDrag = on; });
    connect(markAfterimage_, &QCheckBox::toggled, this, [&copy](bool on) { copy.PAImage = on; });
    return group;
}

QGroupBox* PntProperty::buildLabel() {
    auto* group = new QGroupBox(QStringLiteral("ラベル"), this);
    group->setAccessibleName(QStringLiteral("ラベル"));
    auto* layout = new QHBoxLayout(group);
    caption_ = new QComboBox(group);
    caption_->setEditable(true);
    caption_->setAccessibleName(QStringLiteral("ラベル"));
    caption_->lineEdit()->setAccessibleName(QStringLiteral("ラベル"));
    caption_->setMinimumWidth(160);
    // Typed text is never added to the preset list, which showCopy rebuilds from the model.
    caption_->setInsertPolicy(QComboBox::NoInsert);
    caption_->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* markup = CreateMarkupMenu(caption_->lineEdit(), this);
    connect(caption_->lineEdit(), &QLineEdit::customContextMenuRequested, this,
            [this, markup](QPoint at) { markup->popup(caption_->lineEdit()->mapToGlobal(at)); });
    labelPos_ = new LabelPositionPad(group);
    labelAfterimage_ = Box(QStringLiteral("残像"), group);
    labelAfterimage_->setAccessibleName(QStringLiteral("ラベルの残像"));
    layout->addWidget(caption_, 1);
    layout->addWidget(labelPos_);
    layout->addWidget(labelAfterimage_);
    connect(caption_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setCaptionText(text); });
    connect(caption_->lineEdit(), &QLineEdit::editingFinished, this, [this] { styleEdited(); });
    // A preset can change LabelPos in the model, so the pad is refreshed from the copy before the
    // preview.
    connect(caption_, &QComboBox::textActivated, this, [this](const QString& preset) {
        model_.choosePreset(preset);
        labelPos_->setPosition(model_.copy().LabelPos);
        styleEdited();
    });
    connect(labelPos_, &LabelPositionPad::positionChanged, this, [this](int p) {
        model_.copy().LabelPos = std::uint8_t(p);
        styleEdited();
    });
    connect(labelAfterimage_, &QCheckBox::toggled, this, [this](bool on) { model_.copy().LabelAimage = on; });
    return group;
}

QWidget* PntProperty::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    auto* ok = Button(QStringLiteral("O K"), row);
    ok->setDefault(true);
    delete_ = Button(QStringLiteral("削除"), row);
    // Cancel goes through reject and then done(), where the model cancels the previewed changes.
    cancel_ = Button(QStringLiteral("ｷｬﾝｾﾙ"), row);
    layout->addStretch();
    layout->addWidget(ok);
    layout->addWidget(delete_);
    layout->addWidget(cancel_);
    connect(ok, &QPushButton::clicked, this, &PntProperty::OkClick);
    connect(delete_, &QPushButton::clicked, this, &PntProperty::DeleteClick);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

void PntProperty::SetKind(PointKind kind) {
    model_.setKind(kind);
    // A change of kind can change which fields and groups apply, so the whole copy is shown again.
    showCopy();
}

void PntProperty::showCopy() {
    // While this flag is set, styleEdited and the components handler do nothing, because the
    // widgets are only being filled from the copy.
    showing_ = true;
    const TPointFunction& copy = model_.copy();
    // Index 0 of kinds_ is never used, and kinds start at 1.
    for (int kind = 1; kind <= kMaxPointKind; ++kind)
        kinds_[std::size_t(kind)]->setChecked(PointKind(kind) == copy.kind);
    components_->setChecked(model_.componentsShown());
    letter_->setCurrentText(model_.parameterLetter());
    letter_->setEnabled(copy.kind != PointKind::PolarCurve);
    step_->setText(model_.stepText());
    sync_->setChecked(copy.prmsync);
    curveWidth_->setCurrentIndex(copy.RWidth);
    curveColour_->setColour(copy.RcolorNo);
    curveStyle_->setCurrentIndex(copy.Lstyle);
    curveAfterimage_->setChecked(model_.curveAfterimage());
    circleColour_->setColour(copy.RcolorNo);
    circleWidth_->setCurrentIndex(copy.RWidth);
    circleAfterimage_->setChecked(copy.RAImage);
    interiorColour_->setColour(copy.DcolorNo);
    pattern_->setCurrentIndex(copy.PtnNo - 1);
    figureType_->setCurrentIndex(copy.FigType);
    radiusDrag_->setChecked(copy.candragR);
    markColour_->setColour(copy.PColorNo);
    markWidth_->setCurrentIndex(copy.PWidth);
    pointStyle_->setCurrentIndex(copy.PStyle);
    locusWidth_->setCurrentIndex(copy.Lwidth);
    drag_->setChecked(copy.canDrag);
    markAfterimage_->setChecked(copy.PAImage);
    // The preset list is rebuilt on every showCopy, and the edit text is set after it so that
    // adding items cannot replace it.
    caption_->clear();
    caption_->addItems(model_.captionPresets());
    caption_->setEditText(model_.captionText());
    labelPos_->setPosition(copy.LabelPos);
    labelAfterimage_->setChecked(copy.LabelAimage);
    showing_ = false;
    // Visibility and pictures are updated after the flag clears, and they read the model rather
    // than the widgets.
    showGroups();
    drawPictures();
}

void PntProperty::showGroups() {
    const PointGroups g = GroupsOfKind(model_.kind());
    // With the components box ticked, a position kind shows the x and y rows and hides the vector
    // row. Unticked, it shows only the vector row. An xOnly or yOnly kind shows just that one row.
    const bool vector = g.position && !model_.componentsShown();
    const bool xShown = (g.position && model_.componentsShown()) || g.xOnly;
    const bool yShown = (g.position && model_.componentsShown()) || g.yOnly;
    for (QWidget* w : std::initializer_list<QWidget*>{vectorLabel_, vector_}) w->setVisible(vector);
    for (QWidget* w : std::initializer_list<QWidget*>{xLabel_, x_}) w->setVisible(xShown);
    for (QWidget* w : std::initializer_list<QWidget*>{yLabel_, y_}) w->setVisible(yShown);
    components_->setVisible(g.position);
    thirdLabel_->setText(g.third);
    third_->setAccessibleName(g.third.trimmed());
    third_->setToolTip(model_.kind() == PointKind::PolarCurve ? QStringLiteral("極方程式の入力")
                                                              : QStringLiteral("半径の入力"));
    // A kind whose third caption is empty hides both the third label and its button.
    for (QWidget* w : std::initializer_list<QWidget*>{thirdLabel_, third_}) w->setVisible(!g.third.isEmpty());
    range_->setVisible(g.range);
    curve_->setVisible(!g.curve.isEmpty());
    curve_->setTitle(g.curve);
    circle_->setVisible(g.circle);
    mark_->setVisible(!g.mark.isEmpty());
    mark_->setTitle(g.mark);
    mark_->setAccessibleName(g.mark);
    for (QWidget* w : std::initializer_list<QWidget*>{pointStyleLabel_, pointStyle_})
        w->setVisible(g.pointStyle);
    for (QWidget* w : std::initializer_list<QWidget*>{locusLabel_, locusWidth_}) w->setVisible(g.locusWidth);
    // The dialog is resized to fit whichever groups are now visible.
    adjustSize();
}

void PntProperty::drawPictures() {
    const TPointFunction& copy = model_.copy();
    // Each formula button is painted from its expression's text in the working copy.
    SetFormulaPicture(vector_, copy.pV.TextType);
    SetFormulaPicture(x_, copy.px.TextType);
    SetFormulaPicture(y_, copy.Py.TextType);
    SetFormulaPicture(third_, copy.Pr.TextType);
    SetFormulaPicture(rangeLow_, copy.prmLowStr.TextType);
    SetFormulaPicture(rangeHigh_, copy.PrmHighStr.TextType);
}

void PntProperty::styleEdited() {
    // Previews made during showCopy are suppressed. Other previews show on the document at once,
    // and done() takes them back unless OK committed them.
    if (showing_) return;
    model_.previewStyle(controller_);
}

void PntProperty::editField(PointDialogModel::Field field) {
    // The model is marked edited only when the calculator returns true. If it returns false and
    // leaves the bare "(,)" template in the vector, that template is cleared.
    if (OpenCalculatorFor(controller_, model_.ownerOf(field), this))
        model_.edited(field);
    else if (field == PointDialogModel::Field::Vector && model_.copy().pV.TextType == u"(,)")
        model_.copy().pV = {}; // the calculator was left: no empty vector stays behind
    drawPictures();
}

bool PntProperty::pointPicked(int pointUnder, Extended wx, Extended wy) {
    // A click on another point (1..kPntCount) copies that point's definition. A click on empty
    // space or on this dialog's own point places the point at wx, wy, so editing slot 3 and
    // clicking on point 3 moves it.
    const bool taken = pointUnder >= 1 && pointUnder <= kPntCount && pointUnder != model_.slot()
                           ? model_.pickPoint(pointUnder)
                           : model_.pickPosition(controller_, wx, wy);
    if (taken) showCopy();
    // For the origin point the click counts as taken even when nothing changed.
    return taken || model_.isOrigin();
}

void PntProperty::OkClick() {
    // editingFinished may not have fired before OK is clicked, so the visible step text is stored
    // first, without an error message.
    if (step_->isVisible()) model_.setStepText(step_->text(), nullptr);
    finish(model_.ok(controller_));
}

void PntProperty::DeleteClick() {
    finish(model_.remove(controller_));
}

void PntProperty::finish(const PointDialogModel::Outcome& outcome) {
    // A message is shown even when the window stays open, so the user sees why OK was refused.
    if (!outcome.message.isEmpty()) ShowMsg(outcome.message, outcome.kind, MsgButtons::Ok);
    if (!outcome.closes) return;
    // done_ is set before accept, so done() does not cancel what OK just committed.
    done_ = true;
    accept();
}

void PntProperty::done(int result) {
    // Reached without OK or document closing, so the model takes back any previews.
    if (!done_) model_.cancel(controller_);
    done_ = true;
    if (controller_.mouseMode() == MouseMode::PlotPoints)
        controller_.setMouseMode(previousMode_ == MouseMode::PlotPoints ? MouseMode::Normal : previousMode_);
    controller_.participants().pointPicked = nullptr;
    QDialog::done(result);
}

PntProperty* OpenPointDialog(DocumentController& controller, int slot, PointOrigin origin, QWidget* parent) {
    // Only one point dialog is open at a time, and a slot outside 1..kPntCount opens nothing.
    if (gOpenDialog || slot < 1 || slot > kPntCount) return nullptr;
    // An open figure dialog is rejected first, so that the two are never open together.
    if (SegProperty* figure = OpenFigureDialogWindow()) figure->reject();
    gOpenDialog = new PntProperty(controller, slot, origin, parent);
    gOpenDialog->show();
    return gOpenDialog;
}

PntProperty* OpenPointDialogWindow() {
    // The result is null once the dialog has been deleted, because gOpenDialog is a QPointer.
    return gOpenDialog;
}

} // namespace veltar
