/*
 * Implements the figure dialog's model. Both constructors take a copy and a backup of one figure
 * slot. The edit methods change only the copy and then call show, which writes it into the
 * document unrecorded through the controller's apply. ok or cancel ends the session by committing
 * a recorded change or by restoring the backup; both set closed_, after which show, ok and cancel
 * do nothing. The free helpers build vertex terms and caption presets from the vertex letters,
 * reading point kinds from the document to handle the axes and points on horizontal or vertical
 * lines.
 */
#include "ui/dialogs/FigureDialogModel.h"

#include "document/Document.h"
#include "engine/evaluation/DocumentSlots.h"
#include "plot/figures/FigureVertexLetters.h"
#include "plot/pipeline/ChangeTracking.h"
#include "plot/pipeline/ScaleT.h"
#include "ui/controller/DocumentController.h"

#include <algorithm>

namespace veltar {

namespace {

// Longer input is cut to this many characters before it is checked.
constexpr int kMaxLetters = 22;

void MarkFigures(ChangeTracking& marks) {
    marks.ObjectsChanged = true;
    marks.VisibilityChangedNow();
}

void DeleteFigure(int item, ChangeTracking& marks) {
    // Afterimages are marked changed only when DeleteItem reports that it removed the item.
    if (DocumentFigures().DeleteItem(item)) marks.AfterimagesChanged = true;
    MarkFigures(marks);
}

std::u16string LettersOf(const Tvertex& vertex) {
    std::u16string letters;
    // Reads codes until the first zero or until kVertexCodes entries, whichever comes first.
    for (int i = 0; i < kVertexCodes && vertex[std::size_t(i)] != 0; ++i)
        letters.push_back(PointLetter(vertex[std::size_t(i)]));
    return letters;
}

bool IsPlain(char16_t letter) {
    const int code = VertexCodeOfLetter(letter);
    // A plain letter is a point slot 1..kPntCount whose kind is neither horizontal line nor
    // vertical line; axis codes and unknown letters are not plain.
    return code >= 1 && code <= kPntCount && Doc().Pnt[code].kind != PointKind::HorizontalLine &&
           Doc().Pnt[code].kind != PointKind::VerticalLine;
}

// A vertex as a point expression, `other` being the other vertex of its pair.
std::u16string VertexTerm(char16_t letter, char16_t other) {
    const int code = VertexCodeOfLetter(letter);
    const std::u16string p(1, char16_t(PointLetter(code))),
        q(1, char16_t(PointLetter(VertexCodeOfLetter(other))));
    // An axis vertex becomes the foot of the other vertex on that axis: with q the other vertex's
    // letter, an x-axis end gives (q.x,0) and a y-axis end gives (0,q.y).
    if (code == kXAxisCode) return u"(" + q + u".x,0)";
    if (code == kYAxisCode) return u"(0," + q + u".y)";
    // A point of horizontal-line kind keeps its own y and takes the other vertex's x; a point of
    // vertical-line kind does the reverse.
    if (code >= 1 && code <= kPntCount && Doc().Pnt[code].kind == PointKind::HorizontalLine)
        return u"(" + q + u".x," + p + u".y)";
    if (code >= 1 && code <= kPntCount && Doc().Pnt[code].kind == PointKind::VerticalLine)
        return u"(" + p + u".x," + q + u".y)";
    return p;
}

QString Preset(const std::u16string& expression, const char16_t* name) {
    return QString::fromStdU16String(expression + u"//" + name);
}

} // namespace

const std::vector<FigureType>& FigureTypes() {
    using enum FigureType;
    static const std::vector<FigureType> types{Segment, Line,  Ray,        Arrow, Rectangle,  Polyline,
                                               Polygon, Angle, RightAngle, Arc,   BracketArc, Bezier};
    return types;
}

QString FigureTypeHint(FigureType type) {
    switch (type) {
    case FigureType::Segment:
        return QStringLiteral("線分");
    case FigureType::Line:
        return QStringLiteral("直線");
    case FigureType::Arrow:
        return QStringLiteral("矢線");
    case FigureType::Rectangle:
        return QStringLiteral("矩形");
    case FigureType::Polyline:
        return QStringLiteral("折れ線");
    case FigureType::Polygon:
        return QStringLiteral("多角形");
    case FigureType::Angle:
        return QStringLiteral("角度");
    case FigureType::Ray:
        return QStringLiteral("半直線");
    case FigureType::Arc:
        return QStringLiteral("円弧");
    case FigureType::BracketArc:
        return QStringLiteral("弓形");
    case FigureType::Bezier:
        return QStringLiteral("ベジェ曲線");
    case FigureType::RightAngle:
        return QStringLiteral("角");
    default:
        return {};
    }
}

bool FigureHasInterior(FigureType type) {
    return type == FigureType::Rectangle || type == FigureType::Polygon || type == FigureType::Angle ||
           type == FigureType::Arc;
}

QStringList FigureCaptionPresets(const std::u16string& letters, FigureType type) {
    QStringList presets;
    const std::size_t n = letters.size();
    // all_of on an empty string is true, but each preset below also requires a letter count.
    const bool plain = std::all_of(letters.begin(), letters.end(), IsPlain);
    if ((type == FigureType::Segment || type == FigureType::Arrow || type == FigureType::BracketArc) &&
        n == 2)
        presets << Preset(u"!{len(" + VertexTerm(letters[0], letters[1]) + u"," +
                              VertexTerm(letters[1], letters[0]) + u")|3}",
                          u"長さ");
    if (type == FigureType::Arrow && n == 2) {
        const std::u16string a = VertexTerm(letters[0], letters[1]), b = VertexTerm(letters[1], letters[0]);
        // A plain pair gives the two point names side by side; otherwise the preset uses the
        // difference of the two vertex terms, second minus first.
        presets << Preset(plain ? u"!{" + a + b + u"|3}" : u"!{" + b + u"-" + a + u"|3}", u"変位");
    }
    auto joined = [&] {
        std::u16string list;
        for (char16_t l : letters)
            list += (list.empty() ? u"" : u",") + std::u16string(1, PointLetter(VertexCodeOfLetter(l)));
        return list;
    };
    if (type == FigureType::Angle && n == 3 && plain)
        presets << Preset(u"!{[arg(" + joined() + u")]|3}", u"角度");
    if (type == FigureType::Polygon && n > 2 && plain)
        presets << Preset(u"!{areaS(" + joined() + u")|3}", u"符号付き面積");
    return presets;
}

FigureDialogModel::FigureDialogModel(DocumentController& controller) : controller_(controller), isNew_(true) {
    controller_.apply(Change::Figures, [this](ChangeTracking& marks) {
        // AddItem runs inside apply, so the new slot is shown unrecorded until ok commits it or
        // cancel deals with it through the backup.
        const FileResult added = DocumentFigures().AddItem();
        if (!added.ok) {
            // item_ stays 0 on failure, so valid() is false and the copy is left default.
            refusal_ = kNoMoreFigures;
            return false;
        }
        item_ = DocumentFigures().lastSegmentNo();
        MarkFigures(marks);
        return true;
    });
    // The copy and the backup start equal; letters_ is left empty here.
    if (item_ >= 1) copy_ = backup_ = DocumentFigures().SItem(item_);
}

FigureDialogModel::FigureDialogModel(DocumentController& controller, int item)
    : controller_(controller), item_(item >= 1 && item <= DocumentFigures().lastSegmentNo() ? item : 0) {
    if (item_ < 1) return;
    copy_ = backup_ = DocumentFigures().SItem(item_);
    letters_ = LettersOf(copy_.vertex);
}

int FigureDialogModel::setLetters(const QString& text, int caret) {
    // checkLetters may move the caret, which is returned to the caller. The type is fitted to the
    // letter count before the vertices are stored, so show draws a consistent figure.
    letters_ = checkLetters(text.left(kMaxLetters).toStdU16String(), copy_.SegType, caret);
    copy_.SegType = FitSegTypeToVertices(copy_.SegType, int(letters_.size()));
    storeVertices();
    show();
    return caret;
}

int FigureDialogModel::insertLetter(char16_t letter, int caret) {
    QString text = letters();
    // A negative or too-large caret appends: caret -1 on "AB" inserts at 2 and asks for 3, unless
    // checking moves it.
    if (caret < 0 || caret > text.size()) caret = int(text.size());
    text.insert(caret, QChar(letter));
    return setLetters(text, caret + 1);
}

QStringList FigureDialogModel::offeredLetters() const {
    QStringList offered;
    auto unused = [this](char16_t l) { return letters_.find(l) == std::u16string::npos; };
    for (int slot = 1; slot < kPntCount; ++slot)
        if (Doc().Pnt[slot].kind != PointKind::None && unused(PointLetter(slot)))
            offered << QString(QChar(PointLetter(slot)));
    if (unused(u'O')) offered << QStringLiteral("O(原点)");
    // Axes are offered only while at most one letter is typed, only when they are visible, and
    // only when neither the lower-case nor the upper-case letter is used.
    if (letters_.size() <= 1) {
        const ScaleT& plane = controller_.plane();
        if (plane.x.AxesVisible && unused(u'x') && unused(u'X')) offered << QStringLiteral("x軸");
        if (plane.y.AxesVisible && unused(u'y') && unused(u'Y')) offered << QStringLiteral("y軸");
    }
    return offered;
}

void FigureDialogModel::setType(FigureType type) {
    copy_.SegType = type;
    // The caret result is not needed here, so a local receives it.
    int caret = 0;
    letters_ = checkLetters(letters_, type, caret);
    storeVertices();
    show();
}

void FigureDialogModel::choosePreset(const QString& preset) {
    copy_.Caption = preset.toStdU16String();
    // Only a missing position (0) is replaced, so a position the user chose is kept.
    if (copy_.LabelPos == 0) copy_.LabelPos = 1;
    show();
}

void FigureDialogModel::storeVertices() {
    copy_.vertex = Tvertex{};
    int count = 0;
    for (char16_t letter : letters_)
        if (const int code = VertexCodeOfLetter(letter); code != 0 && count < kVertexCodes)
            copy_.vertex[std::size_t(count++)] = std::uint8_t(code);
}

void FigureDialogModel::show() {
    // After ok or cancel, late edits from the widgets no longer touch the document.
    if (item_ < 1 || closed_) return;
    controller_.apply(Change::Figures | Change::Styles, [this](ChangeTracking& marks) {
        TheDocument().Segments.Data[std::size_t(item_)] = copy_;
        MarkFigures(marks);
        return true;
    });
}

FigureDialogModel::Outcome FigureDialogModel::ok() {
    Outcome outcome;
    if (item_ < 1 || closed_) return outcome;
    const VertexConfirmation confirmed = ConfirmVertices(letters_, copy_.SegType);
    // A message without deletion keeps the dialog open (closes stays false), and nothing is
    // written.
    if (!confirmed.deleteFigure && !confirmed.message.empty()) {
        outcome.message = QString::fromStdU16String(confirmed.message);
        return outcome;
    }
    outcome.closes = true;
    // Deleting a figure whose backup had fewer than two vertices goes through cancel, which is
    // unrecorded, and reports committed as false.
    if (confirmed.deleteFigure && VertexCount(backup_.vertex) < 2) {
        cancel(); // a figure that never had vertices leaves no trace in the history
        return outcome;
    }
    // Set before committing, so that any show triggered later is ignored.
    closed_ = true;
    if (confirmed.deleteFigure) {
        outcome.committed = controller_.commit(Change::Figures, [this](ChangeTracking& marks) {
            DeleteFigure(item_, marks);
            return true;
        });
        return outcome;
    }
    copy_.vertex = confirmed.vertex;
    outcome.committed = controller_.commit(Change::Figures | Change::Styles, [this](ChangeTracking& marks) {
        // The default segment style is taken before the next line resets a style, so it keeps the
        // user's values.
        TheDocument().DefaultSegStyle = {copy_.Colorno, copy_.Lwidth, copy_.Lstyle, copy_.Lstyle2};
        (copy_.SegType == FigureType::Angle ? copy_.Lstyle : copy_.Lstyle2) = 1;
        TheDocument().Segments.Data[std::size_t(item_)] = copy_;
        MarkFigures(marks);
        return true;
    });
    return outcome;
}

void FigureDialogModel::cancel() {
    if (item_ < 1 || closed_) return;
    closed_ = true;
    controller_.apply(Change::Figures, [this](ChangeTracking& marks) {
        // A backup with fewer than two vertices is removed rather than restored.
        if (VertexCount(backup_.vertex) < 2) {
            DeleteFigure(item_, marks);
        } else {
            TheDocument().Segments.Data[std::size_t(item_)] = backup_;
            MarkFigures(marks);
        }
        return true;
    });
}

} // namespace veltar
