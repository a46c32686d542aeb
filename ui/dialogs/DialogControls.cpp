/*
 * Implements the shared dialog helpers. A formula button's picture is drawn from the tokenized
 * display form of its text, and a number list maps each index to its value by the offset first.
 * The label-position pad keeps its nine checkable buttons and position_ in step through
 * setPosition, which both clicks and callers go through.
 */
#include "ui/dialogs/DialogControls.h"

#include "engine/compiler/Compiler.h"
#include "plot/formula/FormulaPicture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

namespace veltar {

namespace {

constexpr int kFormulaHeight = 32;
constexpr int kFormulaSize = 18;

struct PadPlace {
    int position;
    int row;
    int column;
    const char16_t* name;
};

// Where each position number puts the caption around its object.
constexpr PadPlace kPadPlaces[] = {
    {1, 0, 0, u"左上"}, {6, 0, 1, u"上"},   {3, 0, 2, u"右上"}, {8, 1, 0, u"左"},   {5, 1, 1, u"中央"},
    {9, 1, 2, u"右"},   {2, 2, 0, u"左下"}, {7, 2, 1, u"下"},   {4, 2, 2, u"右下"},
};

} // namespace

void SetFormulaPicture(QPushButton* button, const std::u16string& text) {
    int cursor = 0;
    // Only dispType of the tokenized text is used; the cursor starts at 0, so the whole text is
    // read.
    const std::u16string dispType = TokenizeText(text, cursor, TokenSet{}).dispType;
    FormulaPictureRequest request;
    request.dispType = dispType;
    request.height = kFormulaHeight;
    request.size = kFormulaSize;
    // A fixed height keeps formula buttons the same height, while the icon size follows the drawn
    // image.
    request.fixedHeight = true;
    const FormulaPicture picture = DrawFormulaPicture(request);
    button->setIcon(QIcon(QPixmap::fromImage(picture.image)));
    button->setIconSize(picture.image.size());
    button->setAccessibleDescription(QString::fromStdU16String(text));
}

QComboBox* NewNumberList(const QString& caption, int first, int last, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setAccessibleName(caption);
    // Both ends are included: first 0 and last 8 give nine items, "0" to "8".
    for (int number = first; number <= last; ++number) list->addItem(QString::number(number));
    return list;
}

LabelPositionPad::LabelPositionPad(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("ラベル位置"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    for (const PadPlace& place : kPadPlaces) {
        auto* button = new QToolButton(this);
        const QString name = QString::fromStdU16String(place.name);
        button->setCheckable(true);
        button->setText(QString::number(place.position));
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setFocusPolicy(Qt::StrongFocus);
        // buttons_ is indexed by position number, so slot 0 stays null.
        buttons_[std::size_t(place.position)] = button;
        grid->addWidget(button, place.row, place.column);
        connect(button, &QToolButton::clicked, this, [this, p = place.position](bool on) {
            // A pressed button that is clicked again reports off, which releases the position to
            // 0. setPosition then unchecks the other buttons, and since setChecked does not emit
            // clicked, this does not recurse.
            setPosition(on ? p : 0);
            emit positionChanged(position_);
        });
    }
}

void LabelPositionPad::setPosition(int position) {
    // Values outside 1..9 become 0, which leaves every button unchecked.
    position_ = position >= 1 && position <= 9 ? position : 0;
    for (int p = 1; p <= 9; ++p) buttons_[std::size_t(p)]->setChecked(p == position_);
}

QPushButton* NamedButton(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace veltar
