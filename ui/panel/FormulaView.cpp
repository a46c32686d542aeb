#include "ui/panel/FormulaView.h"

#include "engine/evaluation/DocumentSlots.h"
#include "plot/formula/FormulaLayout.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace veltar {

namespace {

// The font height of typeset formulas in a row, and the most a row grows for one.
constexpr int kFormulaPixels = 17;
constexpr int kMaxFormulaHeight = 44;

// A formula typeset from its token string behind an optional plain prefix
// ("y = "); objects without a token string (points, figures) show their text.
// The accessible name is always the formula's text, for screen readers.
class FormulaLabel : public QWidget {
public:
    explicit FormulaLabel(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void showFormula(const QString& prefix, const std::u16string& tokens, const QString& text) {
        prefix_ = prefix;
        text_ = text;
        typeset_ = !tokens.empty();
        if (typeset_) layout_ = FitFormula(tokens, kFormulaPixels, kMaxFormulaHeight);
        setAccessibleName(text);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        if (!typeset_) return {metrics.horizontalAdvance(text_) + 4, metrics.height() + 4};
        const int height = std::max(layout_.below() - layout_.above(), metrics.height());
        return {metrics.horizontalAdvance(prefix_) + layout_.width() + 6, height + 4};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        painter.setPen(ink);
        if (!typeset_) {
            painter.drawText(rect().adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text_);
            return;
        }
        const int prefixWidth = fontMetrics().horizontalAdvance(prefix_);
        painter.drawText(QRect(2, 0, prefixWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, prefix_);
        DrawFormula(painter, QRectF(2 + prefixWidth, 0, width() - prefixWidth - 2, height()), layout_, ink);
    }

private:
    QString prefix_;
    QString text_;
    bool typeset_ = false;
    FormulaLayout layout_;
};

// The token string and the plain prefix of an object's formula, where it has one.
std::u16string TokensOf(ObjectRef object, QString& prefix) {
    const DocumentSlots& d = Doc();
    switch (object.kind) {
    case ObjectKind::Graph:
        prefix = QStringLiteral("y = ");
        return d.Yfx[object.slot].equation.DispType;
    case ObjectKind::Relation:
        return d.Cfn[object.slot].equation.DispType;
    case ObjectKind::UserFunction:
        return d.Usr[object.slot].DispType;
    case ObjectKind::Point:
    case ObjectKind::Figure:
        return {};
    }
    return {};
}

} // namespace

QWidget* MakeFormulaView(ObjectRef object, QWidget* parent) {
    auto* view = new FormulaLabel(parent);
    UpdateFormulaView(view, object);
    return view;
}

void UpdateFormulaView(QWidget* view, ObjectRef object) {
    QString prefix;
    const std::u16string tokens = TokensOf(object, prefix);
    static_cast<FormulaLabel*>(view)->showFormula(prefix, tokens, ObjectFormulaText(object));
}

QWidget* MakeDefinitionView(int parameterSlot, QWidget* parent) {
    auto* view = new FormulaLabel(parent);
    UpdateDefinitionView(view, parameterSlot);
    return view;
}

void UpdateDefinitionView(QWidget* view, int parameterSlot) {
    const TVeltarfunction& definition = Doc().Prm(parameterSlot).Defprm;
    static_cast<FormulaLabel*>(view)->showFormula(QStringLiteral("= "), definition.DispType,
                                                  QStringLiteral("= ") +
                                                      QString::fromStdU16String(definition.TextType));
}

} // namespace veltar
