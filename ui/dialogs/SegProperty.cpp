/*
 * Runs the connected-figure dialog on a FigureDialogModel. The widgets show the model's working
 * copy through showCopy and send every edit back to the model. The controller's mouse mode and its
 * vertexPicked hook let clicks in the graph window add vertex letters. Only one such dialog is
 * open at a time: gOpenFigureDialog tracks it, and OpenFigureDialog closes it and any point dialog
 * before opening a new one. done_ marks a close through OK, a closing document or an earlier done;
 * done cancels the model only when done_ is not yet set, and in every case clears the hook and
 * sets the mouse mode back to normal.
 */
#include "ui/dialogs/SegProperty.h"

#include "ui/ShowMsg.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/PntProperty.h"
#include "ui/dialogs/StyleControls.h"
#include "ui/markup/TextMarkup.h"

#include <QApplication>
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

namespace veltar {

namespace {

// QPointer becomes null once the dialog deletes itself on close, so OpenFigureDialogWindow returns
// null after that.
QPointer<SegProperty> gOpenFigureDialog;

// Patterns run 1..kLastPattern; the list's index is PtnNo - 1.
constexpr int kLastPattern = 8;

// Arc styles 0..5: the arcs drawn (bit set of Lstyle2 + 1: inner, middle, outer).
const QStringList kArcStyles{QStringLiteral("内"), QStringLiteral("中"),     QStringLiteral("内・中"),
                             QStringLiteral("外"), QStringLiteral("内・外"), QStringLiteral("中・外")};

// The accessible name can differ from the visible caption, as it does for the label's afterimage
// box.
QCheckBox* Box(const QString& caption, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setAccessibleName(name);
    return box;
}

// The label sits beside the field, and as the field's buddy its mnemonic moves focus to the field.
QLabel* Caption(const QString& text, QWidget* field) {
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}

} // namespace

SegProperty::SegProperty(DocumentController& controller, std::unique_ptr<FigureDialogModel> model,
                         QWidget* parent)
    : QDialog(parent), controller_(controller), model_(std::move(model)) {
    setWindowTitle(QStringLiteral("連結図形のプロパティ"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildVertices());
    layout->addWidget(buildStyles());
    layout->addWidget(buildLabel());
    layout->addWidget(buildButtons());
    showCopy();
    // A new figure is built by clicking, while an existing one has its vertices picked; a mode
    // that is already one of the two is left as it is.
    const MouseMode picking = model_->isNew() ? MouseMode::BuildFigure : MouseMode::PickVertices;
    if (controller_.mouseMode() != MouseMode::BuildFigure &&
        controller_.mouseMode() != MouseMode::PickVertices)
        controller_.setMouseMode(picking);
    controller_.participants().vertexPicked = [this](char16_t letter) { vertexPicked(letter); };
    connect(&controller_, &DocumentController::mouseModeChanged, this, [this](MouseMode mode) {
        // done_ is checked because done itself sets the mode back to normal, and without the check
        // that change would reject a second time.
        if (mode != MouseMode::BuildFigure && mode != MouseMode::PickVertices && !done_) reject();
    });
    connect(&controller_, &DocumentController::documentClosing, this, [this] {
        // Setting done_ before reject makes done skip the model's cancel while the document
        // closes.
        done_ = true;
        reject();
    });
}

SegProperty::~SegProperty() {
    // Closed without done(): the graph window must not call a dialog that is gone.
    if (!done_) controller_.participants().vertexPicked = nullptr;
}

QWidget* SegProperty::buildVertices() {
    auto* group = new QGroupBox(QStringLiteral("頂点"), this);
    group->setAccessibleName(QStringLiteral("頂点"));
    auto* form = new QFormLayout(group);
    vertices_ = new QLineEdit(group);
    vertices_->setMaxLength(22);
    vertices_->setAccessibleName(QStringLiteral("頂点"));
    vertices_->setToolTip(QStringLiteral("頂点の文字を入力するか，グラフ上の点をクリックします"));
    offered_ = new QToolButton(group);
    offered_->setText(QStringLiteral("▼"));
    offered_->setAccessibleName(QStringLiteral("頂点の候補"));
    offered_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(offered_);
    offered_->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // Rebuilt at each showing, so the offers follow the letters as they are now; each entry
        // inserts its first character like a click.
        menu->clear();
        for (const QString& offer : model_->offeredLetters())
            menu->addAction(offer, this, [this, offer] { vertexPicked(offer.at(0).unicode()); });
    });
    auto* row = new QHBoxLayout;
    row->addWidget(vertices_, 1);
    row->addWidget(offered_);
    type_ = new QComboBox(group);
    type_->setAccessibleName(QStringLiteral("種類"));
    for (FigureType type : FigureTypes()) type_->addItem(FigureTypeHint(type), int(type));
    form->addRow(Caption(QStringLiteral("頂点"), vertices_), row);
    form->addRow(Caption(QStringLiteral("種類"), type_), type_);
    connect(vertices_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setLetters returns the caret position. The caret is set after showCopy, which can
        // rewrite the text.
        const int caret = model_->setLetters(text, vertices_->cursorPosition());
        showCopy();
        vertices_->setCursorPosition(caret);
    });
    connect(type_, &QComboBox::activated, this, [this](int index) {
        // Each entry's item data holds its FigureType, so the order of the entries doesn't matter.
        model_->setType(FigureType(type_->itemData(index).toInt()));
        showCopy();
    });
    return group;
}

QWidget* SegProperty::buildStyles() {
    auto* group = new QGroupBox(QStringLiteral("線"), this);
    group->setAccessibleName(QStringLiteral("線"));
    auto* form = new QFormLayout(group);
    colour_ = new ColourButton(QStringLiteral("色"), group);
    width_ = NewWidthList(QStringLiteral("太さ"), group);
    lineStyle_ = NewLineStyleList(QStringLiteral("線種"), group);
    arcStyle_ = new QComboBox(group);
    arcStyle_->setAccessibleName(QStringLiteral("弧の形"));
    arcStyle_->addItems(kArcStyles);
    interior_ = new ColourButton(QStringLiteral("内部"), group);
    pattern_ = NewNumberList(QStringLiteral("模様"), 1, kLastPattern, group);
    drag_ = Box(QStringLiteral("ドラッグ"), QStringLiteral("ドラッグ"), group);
    afterimage_ = Box(QStringLiteral("残像"), QStringLiteral("残像"), group);
    form->addRow(Caption(QStringLiteral("色"), colour_), colour_);
    form->addRow(Caption(QStringLiteral("太さ"), width_), width_);
    form->addRow(lineStyleLabel_ = Caption(QStringLiteral("線種"), lineStyle_), lineStyle_);
    form->addRow(arcStyleLabel_ = Caption(QStringLiteral("弧の形"), arcStyle_), arcStyle_);
    form->addRow(interiorLabel_ = Caption(QStringLiteral("内部"), interior_), interior_);
    form->addRow(patternLabel_ = Caption(QStringLiteral("模様"), pattern_), pattern_);
    form->addRow(drag_);
    form->addRow(afterimage_);
    // showing_ keeps showCopy's own setChecked and setColour calls, which can emit signals, from
    // being sent back to the model as edits.
    auto edit = [this](auto change) {
        if (!showing_) model_->editStyle(change);
    };
    connect(colour_, &ColourButton::colourChanged, this,
            [edit](std::int32_t c) { edit([c](Tsegment& s) { s.Colorno = c; }); });
    connect(width_, &QComboBox::activated, this,
            [edit](int i) { edit([i](Tsegment& s) { s.Lwidth = std::uint8_t(i); }); });
    connect(lineStyle_, &QComboBox::activated, this,
            [edit](int i) { edit([i](Tsegment& s) { s.Lstyle = std::uint8_t(i); }); });
    connect(arcStyle_, &QComboBox::activated, this,
            [edit](int i) { edit([i](Tsegment& s) { s.Lstyle2 = std::uint8_t(i); }); });
    connect(interior_, &ColourButton::colourChanged, this,
            [edit](std::int32_t c) { edit([c](Tsegment& s) { s.DcolorNo = c; }); });
    connect(pattern_, &QComboBox::activated, this,
            [edit](int i) { edit([i](Tsegment& s) { s.PtnNo = std::uint8_t(i + 1); }); });
    connect(drag_, &QCheckBox::toggled, this,
            [edit](bool on) { edit([on](Tsegment& s) { s.canDrag = on; }); });
    connect(afterimage_, &QCheckBox::toggled, this,
            [edit](bool on) { edit([on](Tsegment& s) { s.AImage = on; }); });
    return group;
}

QWidget* SegProperty::buildLabel() {
    auto* group = new QGroupBox(QStringLiteral("ラベル"), this);
    group->setAccessibleName(QStringLiteral("ラベル"));
    auto* layout = new QHBoxLayout(group);
    caption_ = new QComboBox(group);
    caption_->setEditable(true);
    caption_->setInsertPolicy(QComboBox::NoInsert);
    caption_->setAccessibleName(QStringLiteral("ラベル"));
    caption_->lineEdit()->setAccessibleName(QStringLiteral("ラベル"));
    caption_->setMinimumWidth(160);
    caption_->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* markup = CreateMarkupMenu(caption_->lineEdit(), this);
    connect(caption_->lineEdit(), &QLineEdit::customContextMenuRequested, this,
            [this, markup](QPoint at) { markup->popup(caption_->lineEdit()->mapToGlobal(at)); });
    labelPos_ = new LabelPositionPad(group);
    labelAfterimage_ = Box(QStringLiteral("残像"), QStringLiteral("ラベルの残像"), group);
    layout->addWidget(caption_, 1);
    layout->addWidget(labelPos_);
    layout->addWidget(labelAfterimage_);
    // textEdited fires only on typing, so the caption needs no showing_ guard; a chosen preset may
    // also set the label position, and the pad is updated from the copy.
    connect(caption_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        model_->editStyle([&text](Tsegment& s) { s.Caption = text.toStdU16String(); });
    });
    connect(caption_, &QComboBox::textActivated, this, [this](const QString& preset) {
        model_->choosePreset(preset);
        labelPos_->setPosition(model_->copy().LabelPos);
    });
    connect(labelPos_, &LabelPositionPad::positionChanged, this,
            [this](int p) { model_->editStyle([p](Tsegment& s) { s.LabelPos = std::uint8_t(p); }); });
    connect(labelAfterimage_, &QCheckBox::toggled, this, [this](bool on) {
        // setChecked in showCopy emits toggled, so only the user's clicks reach the model.
        if (!showing_) model_->editStyle([on](Tsegment& s) { s.LabelAimage = on; });
    });
    return group;
}

QWidget* SegProperty::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    auto* ok = NamedButton(QStringLiteral("O K"), row);
    ok->setDefault(true);
    auto* cancel = NamedButton(QStringLiteral("ｷｬﾝｾﾙ"), row);
    layout->addStretch();
    layout->addWidget(ok);
    layout->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &SegProperty::OkClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

// showing_ stays true for the whole refresh. Caption presets are rebuilt from the current letters
// and type. An angle shows the arc style instead of the line style, and interior and pattern show
// only for types with an interior.
void SegProperty::showCopy() {
    showing_ = true;
    const Tsegment& s = model_->copy();
    // Compared first so the text the user is typing isn't replaced, and its caret isn't moved,
    // when it already matches.
    if (vertices_->text() != model_->letters()) vertices_->setText(model_->letters());
    type_->setCurrentIndex(type_->findData(int(s.SegType)));
    colour_->setColour(s.Colorno);
    width_->setCurrentIndex(s.Lwidth);
    lineStyle_->setCurrentIndex(s.Lstyle);
    arcStyle_->setCurrentIndex(s.Lstyle2);
    interior_->setColour(s.DcolorNo);
    pattern_->setCurrentIndex(s.PtnNo - 1);
    drag_->setChecked(s.canDrag);
    afterimage_->setChecked(s.AImage);
    const QString caption = QString::fromStdU16String(s.Caption);
    // Clearing the list also clears the edit text, so the caption is put back after the presets
    // are added.
    caption_->clear();
    caption_->addItems(FigureCaptionPresets(model_->letters().toStdU16String(), s.SegType));
    caption_->setEditText(caption);
    labelPos_->setPosition(s.LabelPos);
    labelAfterimage_->setChecked(s.LabelAimage);
    const bool angle = s.SegType == FigureType::Angle;
    for (QWidget* w : std::initializer_list<QWidget*>{lineStyleLabel_, lineStyle_}) w->setVisible(!angle);
    for (QWidget* w : std::initializer_list<QWidget*>{arcStyleLabel_, arcStyle_}) w->setVisible(angle);
    const bool interior = FigureHasInterior(s.SegType);
    for (QWidget* w : std::initializer_list<QWidget*>{interiorLabel_, interior_, patternLabel_, pattern_})
        w->setVisible(interior);
    showing_ = false;
}

void SegProperty::vertexPicked(char16_t letter) {
    // Inserts at the caret when the vertex field has focus; otherwise -1 is passed. The window is
    // then brought forward so typing can go on.
    const int caret = model_->insertLetter(letter, vertices_->hasFocus() ? vertices_->cursorPosition() : -1);
    showCopy();
    vertices_->setCursorPosition(caret);
    activateWindow();
    vertices_->setFocus();
}

void SegProperty::OkClick() {
    // Ctrl is read before ok, since a message box could change the state of the keys.
    const bool another = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    const FigureDialogModel::Outcome outcome = model_->ok();
    // Every message is shown as an error here, even when the figure is stored anyway.
    if (!outcome.message.isEmpty()) ShowMsg(outcome.message, MsgKind::Error, MsgButtons::Ok);
    if (!outcome.closes) return;
    done_ = true;
    accept();
    // OK with Ctrl held goes on with a further new figure.
    if (another && outcome.committed) OpenFigureDialog(controller_, 0, parentWidget());
}

void SegProperty::done(int result) {
    // Every way of closing passes through here. A close without OK cancels the model's changes
    // before the hook and the mouse mode are reset.
    if (!done_) model_->cancel();
    done_ = true;
    controller_.participants().vertexPicked = nullptr;
    const MouseMode mode = controller_.mouseMode();
    if (mode == MouseMode::BuildFigure || mode == MouseMode::PickVertices)
        controller_.setMouseMode(MouseMode::Normal);
    QDialog::done(result);
}

SegProperty* OpenFigureDialog(DocumentController& controller, int item, QWidget* parent) {
    // Rejecting the open dialog runs its done, which cancels its changes before the new dialog is
    // built.
    if (gOpenFigureDialog && gOpenFigureDialog->isVisible()) gOpenFigureDialog->reject();
    if (PntProperty* point = OpenPointDialogWindow()) point->reject();
    // Item 0 makes a new figure; any other item edits that figure.
    auto model = item == 0 ? std::make_unique<FigureDialogModel>(controller)
                           : std::make_unique<FigureDialogModel>(controller, item);
    // An invalid model opens no dialog and returns null; its refusal is shown only when there is
    // one.
    if (!model->valid()) {
        if (!model->refusal().isEmpty()) ShowMsg(model->refusal(), MsgKind::Warning, MsgButtons::Ok);
        return nullptr;
    }
    gOpenFigureDialog = new SegProperty(controller, std::move(model), parent);
    gOpenFigureDialog->show();
    return gOpenFigureDialog;
}

SegProperty* OpenFigureDialogWindow() {
    return gOpenFigureDialog;
}

} // namespace veltar
