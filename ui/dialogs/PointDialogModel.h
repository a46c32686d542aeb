#pragma once
// The point and figure dialog without its widgets: the working copy of a
// point slot (1..22) of any kind (point, circle, horizontal and vertical
// line, polar curve, parametric curve, point sequence), the groups of
// controls each kind shows, the vector and component forms, the curve's
// range and step, the caption presets, the picks from the graph window, and
// what OK, "削除" and cancel do.  The document changes only through the
// controller: OK and "削除" commit the copy (one undo snapshot); a style
// change or a picked position is shown at once, and cancel restores the
// definition the dialog started from.

#include "engine/evaluation/DocumentSlots.h"
#include "ui/ShowMsg.h"
#include "ui/calculator/CalculatorOwner.h"

#include <QString>
#include <QStringList>

namespace veltar {

class DocumentController;

// The panel group that opened the dialog: it decides which kinds are offered.
enum class PointOrigin { Points, Curves };

// The groups of controls a kind shows (empty titles: the group is hidden).
struct PointGroups {
    bool position = false; // the vector or the two components
    bool xOnly = false;    // a vertical line: only " x ="
    bool yOnly = false;    // a horizontal line: only " y ="
    QString third;         // " r =" (circle, polar curve), "幅" (lines) or ""
    bool range = false;    // "変域", the step and the synchronisation box
    QString curve;         // "曲線", "線" (point sequence) or ""
    bool circle = false;   // "円": circle colour, width, interior, drag
    QString mark;          // "点", "中心" or "線"
    bool pointStyle = false;
    bool locusWidth = false;
    bool label = false;
};
PointGroups GroupsOfKind(PointKind kind);

// The kind buttons' hints (Point..PointSequence; "" for None).
QString KindHint(PointKind kind);

class PointDialogModel {
public:
    PointDialogModel(int slot, PointOrigin origin);

    int slot() const { return slot_; }
    char16_t letter() const;
    // "図形P のプロパティ".
    QString caption() const;
    TPointFunction& copy() { return copy_; }
    const TPointFunction& copy() const { return copy_; }
    const TPointFunction& saved() const { return saved_; }

    PointKind kind() const { return copy_.kind; }
    bool kindEnabled(PointKind kind) const;
    // SetKind: the copy takes `kind`; a circle or line without a third
    // expression gets "1" or "0"; components are derived from the vector.
    void setKind(PointKind kind);

    // O (slot 22): its position, drag, afterimage and component boxes and
    // "削除" are not offered.
    bool isOrigin() const { return slot_ == kPntCount; }
    // The locus point of an implicit function: always draggable, never a circle.
    bool boundToImplicit() const { return bound_; }

    // The component box "成分表示": switching converts from the current
    // source form to the other and makes the checked form the source.
    bool componentsShown() const { return components_; }
    void setComponentsShown(bool on);
    // Converts from the source form (EquationDimension) to the other one and
    // compiles the source, without messages.
    void refreshForms();

    // The calculator on one of the copy's expressions.
    enum class Field { Vector, X, Y, Third, RangeLow, RangeHigh };
    CalculatorOwner ownerOf(Field field);
    // After the calculator sent to `field`: editing the vector makes it the source.
    void edited(Field field);

    // The curve's parameter letter ("θ" for a polar curve) and its step.
    QString parameterLetter() const;
    void setParameterLetter(char16_t letter);
    QString stepText() const { return stepText_; }
    // A number or an expression with a value; otherwise false with the
    // message to show, and the old step stays.
    bool setStepText(const QString& text, QString* message);
    void stepLarger();
    void stepSmaller();
    bool curveAfterimage() const { return curveAfterimage_; }
    void setCurveAfterimage(bool on) { curveAfterimage_ = on; }

    // The caption field's text; the caption stored is its part before "//".
    QString captionText() const { return captionText_; }
    void setCaptionText(const QString& text);
    // The presets the caption list offers, the slot's letter first.
    QStringList captionPresets() const;
    // A preset chosen: its text, and label position 3 when none was set.
    void choosePreset(const QString& preset);

    // The graph window's clicks while the dialog is open: a point's
    // definition copied (the caption kept), or for kinds 1..4 the position
    // written into the coordinates and shown at once.  False when nothing
    // was taken (O's position is fixed).
    bool pickPoint(int other);
    bool pickPosition(DocumentController& controller, Extended wx, Extended wy);
    // Shows the copy's styles on the defined slot at once.
    void previewStyle(DocumentController& controller);

    struct Outcome {
        bool closes = false;
        bool committed = false;
        QString message; // shown when not empty (a refusal or a warning)
        MsgKind kind = MsgKind::Error;
    };
    Outcome ok(DocumentController& controller);
    // "削除": the empty definition with the letter as caption, then OK.
    Outcome remove(DocumentController& controller);
    // Cancel and the close box: what was shown at once is taken back
    // (committed like an edit); false when nothing had changed.
    bool cancel(DocumentController& controller);
    // The component box's state that OK leaves as the next default.
    bool vectorOnAfterOk() const { return !components_; }

private:
    void openNew();
    void completeByKind();
    QString incomplete() const;
    QString invalidRange() const;
    bool circular(QString* message);
    void finishByKind();
    bool parameterUnused() const;
    bool parameterInRange() const;

    int slot_;
    PointOrigin origin_;
    TPointFunction saved_;
    TPointFunction copy_;
    bool hadKind_ = false;
    bool bound_ = false;
    bool components_ = false;
    bool curveAfterimage_ = false;
    bool changedInDocument_ = false;
    QString stepText_;
    QString captionText_;
};

} // namespace veltar
