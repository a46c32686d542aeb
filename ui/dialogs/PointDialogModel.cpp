/*
 * Runs the point dialog apart from its widgets. saved_ holds the slot's definition as it was when
 * the dialog opened, and copy_ is the working copy that every control edits. The document changes
 * only through the controller. The constructor fills defaults for an unset point and picks the
 * starting kind. setKind and refreshForms keep the vector and component texts in step, and
 * EquationDimension names which form is the source (2 for the vector, 1 for the components). ok
 * completes the copy by kind, runs the checks in a fixed order and stops at the first message,
 * then finishes the copy and stores it in a single commit. pickPosition and previewStyle change
 * the document at once and set changedInDocument_, which cancel uses to write saved_ back.
 */
#include "ui/dialogs/PointDialogModel.h"

#include "document/Document.h"
#include "document/PointForms.h"
#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EngineSettings.h"
#include "engine/evaluation/References.h"
#include "plot/interaction/ApplyDrag.h"
#include "ui/calculator/CalculatorValue.h"
#include "ui/controller/DocumentController.h"
#include "ui/dialogs/PointCommit.h"
#include "ui/panel/StepLogic.h"

namespace veltar {

namespace {

const QString kIncomplete = QStringLiteral("入力が完了していません");
const QString kInvalidRange = QStringLiteral("パラメータの設定が無効です");
const QString kParameterUnused = QStringLiteral("指定したパラメータが使われていません");
const QString kBadNumber = QStringLiteral("数値の形式が不正です");
const QString kRangeUsesParameter =
    QStringLiteral("曲線のパラメータが変域式の中に使われている場合，\r曲線に残像を設定することはできません");
const QString kCircular = QStringLiteral("関数の循環参照があります");
// Stands for θ both in prmChar and in expression text, as in the "r cos@" that completeByKind
// writes; parameterLetter turns it back into "θ" for display.
constexpr char16_t kTheta = u'@';

// An expression counts as compiled when its ExecType is not empty; incomplete and the
// constructor's new-point test rely on this.
bool Compiled(const TVeltarfunction& f) {
    return !f.ExecType.empty();
}

// Compiles `f` quietly after writing sqrt and cbrt as Sqrt and Cbrt; an
// empty text leaves nothing compiled.
void CompileQuietly(TVeltarfunction& f, int mode) {
    TVeltarfunction fresh;
    fresh.TextType = WithCapitalRoots(f.TextType);
    if (!fresh.TextType.empty()) CompileText(fresh, mode, false);
    // Replaces the whole object, so a failed or empty compile leaves no earlier compiled form
    // behind.
    f = std::move(fresh);
}

void SetText(TVeltarfunction& f, const std::u16string& text, int mode) {
    f.TextType = text;
    CompileQuietly(f, mode);
}

// Returns -1 when the letter names no parameter slot. Callers treat -1 as "not referenced".
int ParameterToken(char16_t letter) {
    const int slot = ParamSlotOfLetter(std::u16string_view(&letter, 1));
    return slot >= 1 ? TokenOfParamSlot(slot) : -1;
}

// Example: "!{(x,y)}//座標" is stored as "!{(x,y)}", and text with no "//" is stored whole.
QString StoredCaption(const QString& text) {
    const int cut = text.indexOf(QStringLiteral("//"));
    return cut < 0 ? text : text.left(cut);
}

} // namespace

// Kinds outside Point..PointSequence, None among them, get every group hidden, the label too.
PointGroups GroupsOfKind(PointKind kind) {
    PointGroups g;
    if (kind < PointKind::Point || kind > PointKind::PointSequence) return g;
    g.label = true;
    g.position = kind == PointKind::Point || kind == PointKind::Circle ||
                 kind == PointKind::ParametricCurve || kind == PointKind::PointSequence;
    g.yOnly = kind == PointKind::HorizontalLine;
    g.xOnly = kind == PointKind::VerticalLine;
    g.third = kind == PointKind::Circle || kind == PointKind::PolarCurve             ? QStringLiteral(" r =")
              : kind == PointKind::HorizontalLine || kind == PointKind::VerticalLine ? QStringLiteral("幅")
                                                                                     : QString();
    g.range = IsCurveKind(kind);
    g.curve = kind == PointKind::PointSequence ? QStringLiteral("線")
              : IsCurveKind(kind)              ? QStringLiteral("曲線")
                                               : QString();
    g.circle = kind == PointKind::Circle;
    g.mark = kind == PointKind::Circle                                              ? QStringLiteral("中心")
             : kind == PointKind::HorizontalLine || kind == PointKind::VerticalLine ? QStringLiteral("線")
                                                                                    : QStringLiteral("点");
    g.pointStyle = kind == PointKind::Point || IsCurveKind(kind);
    g.locusWidth = kind == PointKind::Point;
    return g;
}

QString KindHint(PointKind kind) {
    static const QString hints[] = {QStringLiteral("点"),       QStringLiteral("円"),
                                    QStringLiteral("水平線"),   QStringLiteral("垂直線"),
                                    QStringLiteral("極方程式"), QStringLiteral("媒介変数グラフ"),
                                    QStringLiteral("点列")};
    // The index is int(kind) - 1, so Point takes the first hint and the kinds after it take the
    // hints in order. Any other kind gets an empty string.
    return kind >= PointKind::Point && kind <= PointKind::PointSequence ? hints[int(kind) - 1] : QString();
}

// saved_ is declared before copy_, so copy_(saved_) copies a saved_ that has already been filled
// from the document.
PointDialogModel::PointDialogModel(int slot, PointOrigin origin)
    : slot_(slot), origin_(origin), saved_(Doc().Pnt[std::size_t(slot)]), copy_(saved_) {
    hadKind_ = saved_.kind != PointKind::None;
    // The literal caption "LabelLetter" is shown as the slot's own letter.
    if (copy_.Caption == u"LabelLetter") copy_.Caption = std::u16string(1, letter());
    // With neither coordinate compiled, the slot is treated as new and takes the document's
    // default figure style and range 0..1.
    if (!Compiled(copy_.px) && !Compiled(copy_.Py)) openNew();
    if (!IsCurveKind(copy_.kind)) copy_.prmsync = false;
    components_ = !TheDocument().options.VectorOn;
    // A letter that is the locus of an implicit function (cfn in 1..kCfnCount) ties the slot to
    // it: it is forced draggable, forced to kind Point, and kindEnabled offers no other kind.
    const int cfn = LocusCfnOfLetter(letter());
    bound_ = cfn >= 1 && cfn <= kCfnCount;
    if (bound_) copy_.canDrag = true;
    PointKind kind = copy_.kind != PointKind::None   ? copy_.kind
                     : origin == PointOrigin::Curves ? PointKind::ParametricCurve
                                                     : PointKind::Point;
    if (bound_) kind = PointKind::Point;
    captionText_ = QString::fromStdU16String(copy_.Caption);
    curveAfterimage_ = copy_.RAImage;
    stepText_ = NumberText12(copy_.prmD);
    setKind(kind);
}

// Sets pattern 3 and label position 3 for a new point, and uses 0..1 as the range that a later
// curve starts with.
void PointDialogModel::openNew() {
    const TFigureStyle& style = TheDocument().DefaultFigureStyle;
    copy_.PColorNo = style.PColorNo;
    copy_.RcolorNo = style.RcolorNo;
    copy_.PWidth = style.PWidth;
    copy_.RWidth = style.RWidth;
    copy_.Lstyle = style.Lstyle;
    copy_.EquationDimension = style.EquationDimension;
    SetText(copy_.prmLowStr, u"0", mode::Plain);
    SetText(copy_.PrmHighStr, u"1", mode::Plain);
    copy_.PtnNo = 3;
    copy_.LabelPos = 3;
}

char16_t PointDialogModel::letter() const {
    return PointLetter(slot_);
}

QString PointDialogModel::caption() const {
    return QStringLiteral("図形") + QChar(letter()) + QStringLiteral(" のプロパティ");
}

// Point is offered from the points group, or from either group when the slot already had a kind.
// Apart from Point, nothing is offered while bound_ is set.
bool PointDialogModel::kindEnabled(PointKind kind) const {
    const bool points = origin_ == PointOrigin::Points, curves = origin_ == PointOrigin::Curves;
    switch (kind) {
    case PointKind::Point:
        return points || hadKind_;
    case PointKind::Circle:
        return points && !bound_;
    case PointKind::HorizontalLine:
    case PointKind::VerticalLine:
        return points && !bound_;
    case PointKind::PolarCurve:
    case PointKind::ParametricCurve:
        return curves && !bound_;
    case PointKind::PointSequence:
        return (curves || hadKind_) && !bound_;
    default:
        return false;
    }
}

void PointDialogModel::setKind(PointKind kind) {
    if ((kind == PointKind::Circle || kind == PointKind::HorizontalLine || kind == PointKind::VerticalLine) &&
        copy_.Pr.TextType.empty())
        SetText(copy_.Pr, kind == PointKind::Circle ? u"1" : u"0", slot_);
    // A polar curve sweeps θ; a curve switched away from it starts with t.
    if (copy_.kind == PointKind::PolarCurve && kind != PointKind::PolarCurve && copy_.prmChar == kTheta)
        copy_.prmChar = u't';
    // A polar curve always sweeps θ, whatever letter the copy had before.
    if (kind == PointKind::PolarCurve) copy_.prmChar = kTheta;
    copy_.kind = kind;
    // Missing coordinate texts are derived from the vector, so switching kind keeps the position.
    if (kind != PointKind::None && (copy_.px.TextType.empty() || copy_.Py.TextType.empty())) {
        const PointComponents c = ComponentsOfVector(copy_.pV.TextType);
        SetText(copy_.px, c.x, slot_);
        SetText(copy_.Py, c.y, slot_);
    }
    // Lines are edited as components, so their component form becomes the source.
    if (kind == PointKind::HorizontalLine || kind == PointKind::VerticalLine) copy_.EquationDimension = 1;
}

// Example: with EquationDimension 2 and vector "(1,2)", the components become the vector's parts.
// With 1, the vector is rebuilt from the two component texts. All three texts are then recompiled
// with the slot as the mode.
void PointDialogModel::refreshForms() {
    if (copy_.EquationDimension == 2) {
        const PointComponents c = ComponentsOfVector(copy_.pV.TextType);
        copy_.px.TextType = c.x;
        copy_.Py.TextType = c.y;
    } else {
        copy_.pV.TextType = VectorFromComponents(copy_.px.TextType, copy_.Py.TextType);
    }
    for (TVeltarfunction* f : {&copy_.pV, &copy_.px, &copy_.Py}) CompileQuietly(*f, slot_);
}

void PointDialogModel::setComponentsShown(bool on) {
    // Converts while the old source is still current, so the form that is hidden takes the latest
    // text before the source changes.
    refreshForms();
    components_ = on;
    copy_.EquationDimension = on ? 1 : 2;
}

// Each owner points at the copy's own expression, so the calculator's result lands in copy_ and
// not in the document.
CalculatorOwner PointDialogModel::ownerOf(Field field) {
    CalculatorOwner owner;
    owner.slot = slot_;
    switch (field) {
    case Field::Vector:
        owner.kind = OwnerKind::PointVector;
        owner.workingCopy = &copy_.pV;
        // An empty vector gets the "(,)" template for the calculator; edited clears it again if it
        // comes back unchanged.
        if (copy_.pV.TextType.empty()) copy_.pV.TextType = u"(,)";
        break;
    case Field::X:
        owner.kind = OwnerKind::PointX;
        owner.workingCopy = &copy_.px;
        break;
    case Field::Y:
        owner.kind = OwnerKind::PointY;
        owner.workingCopy = &copy_.Py;
        break;
    case Field::Third:
        owner.kind = OwnerKind::PointRadius;
        owner.workingCopy = &copy_.Pr;
        owner.caption = GroupsOfKind(copy_.kind).third.trimmed();
        break;
    case Field::RangeLow:
    case Field::RangeHigh:
        owner.kind = OwnerKind::RangeEnd;
        // The range ends are owned with slot 0 rather than the point's slot.
        owner.slot = 0;
        owner.workingCopy = field == Field::RangeLow ? &copy_.prmLowStr : &copy_.PrmHighStr;
        owner.caption = QStringLiteral("変域");
        break;
    }
    return owner;
}

void PointDialogModel::edited(Field field) {
    // The field just edited becomes the source before refreshForms derives the other form from it.
    if (field == Field::Vector) copy_.EquationDimension = 2;
    if (field == Field::X || field == Field::Y) copy_.EquationDimension = 1;
    if (field == Field::Vector || field == Field::X || field == Field::Y) refreshForms();
    if (field == Field::Vector && copy_.pV.TextType == u"(,)") copy_.pV = {};
}

QString PointDialogModel::parameterLetter() const {
    return copy_.prmChar == kTheta ? QStringLiteral("θ") : QString(QChar(copy_.prmChar));
}

void PointDialogModel::setParameterLetter(char16_t letter) {
    // A polar curve's letter is fixed to θ. A letter that names no parameter slot is ignored.
    if (copy_.kind == PointKind::PolarCurve) return;
    if (ParamSlotOfLetter(std::u16string_view(&letter, 1)) >= 1) copy_.prmChar = letter;
}

// Tries a plain number first, then evaluates the text as an expression and accepts it only if it
// has an effective scalar value (dimension 1). Example: " 0.5 " parses directly after trimming. On
// failure the text is redrawn from the unchanged prmD.
bool PointDialogModel::setStepText(const QString& text, QString* message) {
    bool number = false;
    Extended step = text.trimmed().toDouble(&number);
    if (!number) {
        const Tvalue value = EvaluateInput(text, CalculatorOwner{}).value;
        if (value.effective && value.dimension == 1) {
            step = value.Value;
            number = true;
        }
    }
    if (!number) {
        if (message) *message = kBadNumber;
        stepText_ = NumberText12(copy_.prmD);
        return false;
    }
    copy_.prmD = step;
    stepText_ = NumberText12(step);
    return true;
}

void PointDialogModel::stepLarger() {
    // StepWidthUp and StepWidthDown set prmD, and the shown text is rebuilt from it so the two
    // stay equal.
    copy_.prmD = StepWidthUp(copy_.prmD);
    stepText_ = NumberText12(copy_.prmD);
}

void PointDialogModel::stepSmaller() {
    copy_.prmD = StepWidthDown(copy_.prmD);
    stepText_ = NumberText12(copy_.prmD);
}

void PointDialogModel::setCaptionText(const QString& text) {
    captionText_ = text;
    // captionText_ keeps the full field, comment included; copy_ stores only the part before "//".
    copy_.Caption = StoredCaption(text).toStdU16String();
}

// Point, circle, polar curve and point sequence get coordinate presets, which differ in complex
// mode. Lines get an equation preset. A parametric curve gets only its letter.
QStringList PointDialogModel::captionPresets() const {
    const QString l = QString(QChar(letter()));
    QStringList presets{l};
    const PointKind kind = copy_.kind;
    if (kind == PointKind::Point || kind == PointKind::Circle || kind == PointKind::PolarCurve ||
        kind == PointKind::PointSequence) {
        if (Settings().ComplexMode) {
            presets << QStringLiteral("!{(x,y)}//x+yi")
                    << l + QStringLiteral("(!{(x,y)})//") + l + QStringLiteral("(x+yi)");
        } else {
            presets << QStringLiteral("!{(x,y)}//座標") << l + QStringLiteral("!{(x,y)}//座標")
                    << QStringLiteral("!{([X],argX)|3}//極座標")
                    << l + QStringLiteral("!{([X],argX)|3}//極座標");
        }
    }
    if (kind == PointKind::VerticalLine) presets << QStringLiteral("{x=!{x}}//方程式");
    if (kind == PointKind::HorizontalLine) presets << QStringLiteral("{y=!{y}}//方程式");
    return presets;
}

void PointDialogModel::choosePreset(const QString& preset) {
    setCaptionText(preset);
    // A preset on a label with position 0 gets position 3, so the caption has a place.
    if (copy_.LabelPos == 0) copy_.LabelPos = 3;
}

bool PointDialogModel::pickPoint(int other) {
    // Refuses for O, for the dialog's own slot, for out-of-range slots and for undefined points.
    if (isOrigin() || other == slot_ || other < 1 || other > kPntCount) return false;
    if (Doc().Pnt[std::size_t(other)].kind == PointKind::None) return false;
    const std::u16string caption = copy_.Caption;
    // Takes the other point's whole definition, its kind included, keeps this dialog's caption,
    // and shows the form that point used as its source.
    copy_ = Doc().Pnt[std::size_t(other)];
    copy_.Caption = caption;
    components_ = copy_.EquationDimension == 1;
    return true;
}

// Only kinds Point..VerticalLine take a picked position, and O's position is fixed.
bool PointDialogModel::pickPosition(DocumentController& controller, Extended wx, Extended wy) {
    if (isOrigin() || copy_.kind < PointKind::Point || copy_.kind > PointKind::VerticalLine) return false;
    const ScaleT& plane = controller.plane();
    copy_.px.TextType = DragValueText(plane, true, wx, false);
    copy_.Py.TextType = DragValueText(plane, false, wy, false);
    // Makes the new components the source so refreshForms derives the vector from them; afterwards
    // the vector becomes the source again when the vector form is shown.
    copy_.EquationDimension = 1;
    refreshForms();
    if (!components_) copy_.EquationDimension = 2;
    // Stored through apply so it shows at once; changedInDocument_ lets cancel restore saved_
    // afterwards.
    controller.apply(kPointChanges, [this](ChangeTracking& marks) {
        StorePoint(slot_, copy_, marks);
        return true;
    });
    changedInDocument_ = true;
    return true;
}

void PointDialogModel::previewStyle(DocumentController& controller) {
    // Only a slot that was defined when the dialog opened gets a preview, since PreviewPointStyle
    // refuses undefined slots.
    if (saved_.kind == PointKind::None) return;
    PreviewPointStyle(controller, slot_, copy_);
    changedInDocument_ = true;
}

void PointDialogModel::completeByKind() {
    switch (copy_.kind) {
    case PointKind::PolarCurve:
        // A polar curve is plotted from its r expression and θ, so its components are fixed texts
        // and the components are the source.
        copy_.px.TextType = u"r cos@";
        copy_.Py.TextType = u"r sin@";
        copy_.EquationDimension = 1;
        break;
    case PointKind::HorizontalLine:
    case PointKind::VerticalLine:
        if (copy_.Pr.TextType.empty()) copy_.Pr.TextType = u"0";
        (copy_.kind == PointKind::HorizontalLine ? copy_.px : copy_.Py).TextType = u"0";
        copy_.candragR = copy_.canDrag;
        copy_.EquationDimension = 1;
        break;
    default:
        copy_.EquationDimension = components_ ? 1 : 2;
    }
    refreshForms();
    CompileQuietly(copy_.Pr, slot_);
    CompileQuietly(copy_.prmLowStr, mode::Plain);
    CompileQuietly(copy_.PrmHighStr, mode::Plain);
}

// A polar curve needs only a compiled r, a circle needs a position and a compiled r, and every
// other kind needs just the position.
QString PointDialogModel::incomplete() const {
    const PointKind kind = copy_.kind;
    const bool position = Compiled(copy_.px) && Compiled(copy_.Py);
    const bool complete = kind == PointKind::PolarCurve ? Compiled(copy_.Pr)
                          : kind == PointKind::Circle   ? position && Compiled(copy_.Pr)
                                                        : position;
    return complete ? QString() : kIncomplete;
}

QString PointDialogModel::invalidRange() const {
    if (!IsCurveKind(copy_.kind)) return {};
    QString unused;
    // Parses stepText_ on a copy of the model so that checking doesn't change this dialog's step
    // or text.
    PointDialogModel probe = *this;
    const bool stepValid = probe.setStepText(stepText_, &unused);
    // A zero step, an empty high end or a step text that doesn't parse makes the range invalid;
    // the low end isn't checked here.
    if (copy_.prmD == 0 || copy_.PrmHighStr.TextType.empty() || !stepValid) return kInvalidRange;
    return {};
}

bool PointDialogModel::circular(QString* message) {
    TPointFunction& stored = Doc().Pnt[std::size_t(slot_)];
    const TPointFunction previous = stored;
    // The checks read the document, so the copy is put in the slot for their duration and the old
    // definition comes back on the next step whatever the result.
    stored = copy_;
    const std::u16string name(1, letter());
    std::u16string text;
    const bool refused = CheckCircular(name, copy_.pV, slot_, &text) ||
                         CheckCircular(name, copy_.Pr, slot_, &text) || CheckAllPrmLocusCycles(&text);
    stored = previous;
    // The message is written only on refusal; an empty explanation falls back to the generic
    // circular-reference text.
    if (refused) *message = text.empty() ? kCircular : QString::fromStdU16String(text);
    return refused;
}

void PointDialogModel::finishByKind() {
    const PointKind kind = copy_.kind;
    // Kinds without a third expression store r as "0".
    if (kind == PointKind::Point || kind == PointKind::ParametricCurve || kind == PointKind::PointSequence)
        SetText(copy_.Pr, u"0", slot_);
    // Non-curves lose their range and synchronisation, every kind except a point gets line width
    // 0, and a point gets line style 1.
    if (!IsCurveKind(kind)) {
        if (kind != PointKind::Point) copy_.Lwidth = 0;
        copy_.prmLowStr = {};
        copy_.PrmHighStr = {};
        if (kind == PointKind::Point) copy_.Lstyle = 1;
        copy_.prmsync = false;
        return;
    }
    // A curve takes its afterimage setting from the dialog's box only now, at OK.
    copy_.RAImage = curveAfterimage_;
    copy_.Lwidth = 0;
}

bool PointDialogModel::parameterUnused() const {
    // Only parametric curves and point sequences must use their parameter. A letter with no
    // parameter slot counts as unused.
    if (copy_.kind != PointKind::ParametricCurve && copy_.kind != PointKind::PointSequence) return false;
    const int token = ParameterToken(copy_.prmChar);
    return token < 0 || (!ReferencesToken(token, copy_.px) && !ReferencesToken(token, copy_.Py));
}

bool PointDialogModel::parameterInRange() const {
    const int token = ParameterToken(copy_.prmChar);
    return token >= 0 &&
           (ReferencesToken(token, copy_.prmLowStr) || ReferencesToken(token, copy_.PrmHighStr));
}

// Kind None (delete) skips every check. Otherwise the first failing check's message is returned
// before anything is committed, and closes stays false.
PointDialogModel::Outcome PointDialogModel::ok(DocumentController& controller) {
    Outcome outcome;
    if (copy_.kind != PointKind::None) {
        completeByKind();
        outcome.message = incomplete();
        if (outcome.message.isEmpty()) outcome.message = invalidRange();
        // Only a circular reference sets the kind explicitly; the other refusals keep the default
        // Error kind.
        if (outcome.message.isEmpty() && circular(&outcome.message)) outcome.kind = MsgKind::Error;
        if (outcome.message.isEmpty() && parameterUnused()) outcome.message = kParameterUnused;
        if (!outcome.message.isEmpty()) return outcome;
        finishByKind();
        // The warning does not stop the commit: the curve is stored with its afterimage turned off
        // and the message is shown.
        if (copy_.RAImage && IsCurveKind(copy_.kind) && parameterInRange()) {
            outcome.message = kRangeUsesParameter;
            outcome.kind = MsgKind::Warning;
            copy_.RAImage = false;
        }
    }
    const bool vectorOn = !components_;
    // One commit stores the point, keeps the component box's state and, for a defined kind, makes
    // this copy's style the default that openNew gives the next new point.
    outcome.committed = controller.commit(kPointChanges, [&](ChangeTracking& marks) {
        StorePoint(slot_, copy_, marks);
        TheDocument().options.VectorOn = vectorOn;
        if (copy_.kind != PointKind::None) {
            TFigureStyle& style = TheDocument().DefaultFigureStyle;
            style = {copy_.PColorNo, copy_.RcolorNo, copy_.PWidth,
                     copy_.RWidth,   copy_.Lstyle,   copy_.EquationDimension};
        }
        return true;
    });
    // The dialog closes only when the commit went through.
    outcome.closes = outcome.committed;
    return outcome;
}

PointDialogModel::Outcome PointDialogModel::remove(DocumentController& controller) {
    // O cannot be deleted; the empty outcome neither closes nor commits.
    if (isOrigin()) return {};
    // The empty definition has kind None, so ok skips its checks and StorePoint deletes the slot's
    // figures.
    copy_ = TPointFunction{};
    copy_.Caption = std::u16string(1, letter());
    captionText_ = QString::fromStdU16String(copy_.Caption);
    return ok(controller);
}

bool PointDialogModel::cancel(DocumentController& controller) {
    // Resets the flag before committing so a second cancel does nothing. Only what was shown at
    // once is restored, by committing saved_ as a normal edit.
    if (!changedInDocument_) return false;
    changedInDocument_ = false;
    return CommitPoint(controller, slot_, saved_);
}

} // namespace veltar
