/*
 * Builds the calculator dialog and routes every edit through one CalculatorInput state. Typing,
 * the page buttons and BS/Del all change that state, and applyInput then writes the canonical text
 * and cursor back into the line edit and redraws the picture and the guide. The evaluate button
 * compiles and evaluates the text for display only. The send buttons hand the text to SendToOwner
 * and close the dialog only when the owner accepts it. The updating_ flag stops the line edit's
 * own cursor signal from re-entering the typing step while applyInput writes to it.
 */
#include "ui/calculator/CalcForm.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EngineSettings.h"
#include "plot/formula/FormulaPicture.h"
#include "ui/ShowMsg.h"
#include "ui/calculator/CalculatorButtons.h"
#include "ui/calculator/CalculatorValue.h"
#include "ui/calculator/OwnerSend.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltar {

namespace {

constexpr int kPictureWidth = 480;
constexpr int kButtonColumns = 6;

// A button never becomes the auto default, so Enter keeps reaching the one default button. The
// caption doubles as the accessible name.
QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setAccessibleName(caption);
    return button;
}

} // namespace

CalcForm::CalcForm(DocumentController& controller, CalculatorOwner owner, QWidget* parent)
    : QDialog(parent), controller_(controller), owner_(std::move(owner)) {
    setWindowTitle(QStringLiteral("関数電卓"));
    auto* layout = new QVBoxLayout(this);

    EqualImage = new QLabel(this);
    EqualImage->setFixedSize(kPictureWidth, int(kBaseTextSize * 2.5));
    EqualImage->setAccessibleName(QStringLiteral("数式"));
    layout->addWidget(EqualImage);

    guide_ = new QLabel(this);
    guide_->setFrameShape(QFrame::Box);
    guide_->setAccessibleName(QStringLiteral("ガイド"));
    guide_->hide();
    layout->addWidget(guide_);

    auto* inputRow = new QHBoxLayout;
    const QString prompt = PromptOf(owner_);
    LblFunction = new QLabel(prompt, this);
    Editcalc = new QLineEdit(this);
    Editcalc->setAccessibleName(prompt);
    LblFunction->setBuddy(Editcalc);
    inputRow->addWidget(LblFunction);
    inputRow->addWidget(Editcalc, 1);
    layout->addLayout(inputRow);

    auto* valueRow = new QHBoxLayout;
    BtnEqual = Button(QStringLiteral("計算"), this);
    EditCheck = new QLineEdit(this);
    EditCheck->setReadOnly(true);
    EditCheck->setAccessibleName(QStringLiteral("計算結果"));
    auto* backspace = Button(QStringLiteral("BS"), this);
    auto* del = Button(QStringLiteral("Del"), this);
    valueRow->addWidget(BtnEqual);
    valueRow->addWidget(EditCheck, 1);
    valueRow->addWidget(backspace);
    valueRow->addWidget(del);
    layout->addLayout(valueRow);

    auto* pages = new QTabWidget(this);
    buildButtons(pages);
    layout->addWidget(pages);

    auto* sendRow = new QHBoxLayout;
    // An empty prompt makes the send button read as insert, and any other prompt as ending the
    // definition. Both send the text as a definition.
    btnSendTo = Button(prompt.isEmpty() ? QStringLiteral("挿入") : QStringLiteral("定義終了"), this);
    // Enter in the expression sends it, as the button does.
    btnSendTo->setDefault(true);
    sbsendvalue = Button(QStringLiteral("値出力"), this);
    sbsendvalue->setVisible(OffersValueOut(owner_));
    auto* cancel = Button(QStringLiteral("ｷｬﾝｾﾙ"), this);
    sendRow->addStretch();
    sendRow->addWidget(btnSendTo);
    sendRow->addWidget(sbsendvalue);
    sendRow->addWidget(cancel);
    layout->addLayout(sendRow);

    // textEdited fires only on user edits, not on setText, so the writes that applyInput makes do
    // not trigger it again.
    connect(Editcalc, &QLineEdit::textEdited, this, [this] { EditCalcChange(); });
    // Cursor moves made by mouse or arrow keys also retokenize, so the guide follows the cursor.
    // The updating_ guard skips the moves that applyInput makes itself.
    connect(Editcalc, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!updating_) EditCalcChange();
    });
    connect(BtnEqual, &QPushButton::clicked, this, [this] { BtnEqualClick(); });
    connect(btnSendTo, &QPushButton::clicked, this, [this] { BtnSendToClick(false); });
    connect(sbsendvalue, &QPushButton::clicked, this, [this] { BtnSendToClick(true); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(backspace, &QPushButton::clicked, this, [this] {
        state_.backspace();
        applyInput();
    });
    connect(del, &QPushButton::clicked, this, [this] {
        state_.deleteForward();
        applyInput();
    });

    // The owner's current text is loaded with the cursor at its end. It then passes through the
    // typing step once, so the picture and the guide start out filled.
    const QString text = CurrentTextOf(owner_);
    Editcalc->setText(text);
    Editcalc->setCursorPosition(int(text.size()));
    Editcalc->setFocus();
    EditCalcChange();
}

void CalcForm::buildButtons(QTabWidget* pages) {
    // The complex mode and the log mode are read once, here. Each button keeps the visibility and
    // the tooltip chosen when the window was built.
    const bool complex = Settings().ComplexMode;
    for (const CalculatorPage& page : CalculatorPages()) {
        auto* sheet = new QWidget(pages);
        sheet->setAccessibleName(page.title);
        auto* grid = new QGridLayout(sheet);
        int index = 0;
        for (const CalculatorButton& entry : page.buttons) {
            auto* button = Button(entry.caption, sheet);
            if (!entry.hint.isEmpty()) button->setToolTip(entry.hint);
            if (entry.insert == u"log")
                button->setToolTip(Settings().LogMode == 2 ? QStringLiteral("自然対数")
                                                           : QStringLiteral("常用対数"));
            if (entry.insert == u"·" || entry.insert == u"det") button->setVisible(!complex);
            if (entry.insert == u"conj") button->setVisible(complex);
            // An entry with a positive argument count inserts a function template with the cursor
            // inside its parentheses. Any other entry inserts its text as it is.
            connect(button, &QPushButton::clicked, this, [this, entry] {
                if (entry.arguments > 0)
                    state_.insertFunction(entry.insert, entry.arguments);
                else
                    state_.insertText(entry.insert);
                applyInput();
            });
            // Buttons fill rows of six: the eighth button, at index 7, lands at row 1, column 1.
            grid->addWidget(button, index / kButtonColumns, index % kButtonColumns);
            ++index;
        }
        pages->addTab(sheet, page.title);
    }
}

void CalcForm::EditCalcChange() {
    state_.setText(Editcalc->text(), Editcalc->cursorPosition());
    applyInput();
}

void CalcForm::applyInput() {
    // updating_ is held across both writes because each of them can emit cursorPositionChanged,
    // which would otherwise run EditCalcChange again.
    updating_ = true;
    // The text is written back only when it differs, since setText on a line edit moves its cursor
    // and clears its undo history.
    if (Editcalc->text() != state_.text()) Editcalc->setText(state_.text());
    Editcalc->setCursorPosition(state_.cursor());
    updating_ = false;
    drawPicture(state_.dispType());
    EqualImage->setAccessibleDescription(state_.text());
    showGuide();
    // Focus returns to the line edit because clicking a page button moves focus to that button.
    Editcalc->setFocus();
}

void CalcForm::drawPicture(const std::u16string& dispType) {
    FormulaPictureRequest request;
    request.dispType = dispType;
    request.height = EqualImage->height();
    request.size = int(kBaseTextSize * 1.5);
    request.fixedHeight = true;
    FormulaPicture picture = DrawFormulaPicture(request);
    // The formula image is drawn at the top-left of a white canvas the size of the label, so a
    // wider or taller formula is clipped.
    QImage shown(EqualImage->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture.image);
    painter.end();
    EqualImage->setPixmap(QPixmap::fromImage(shown));
}

void CalcForm::showGuide() {
    const QString text = GuideText(state_.tokenAtCursor());
    guide_->setText(text);
    guide_->setVisible(!text.isEmpty());
}

void CalcForm::BtnEqualClick() {
    const CalculatorValue result = EvaluateInput(state_.text(), owner_);
    // A text that does not compile shows the compiler's message as an error and leaves the shown
    // value unchanged.
    if (!result.compiled) {
        ShowMsg(QString::fromStdU16String(result.compiled.message), MsgKind::Error, MsgButtons::Ok);
        return;
    }
    const QString text = ValueText(result.value);
    EditCheck->setText(text);
    // An undefined value empties the value field, because ValueText returns empty for it, and the
    // picture shows the single error token.
    if (!result.value.effective) {
        drawPicture(std::u16string(1, char16_t(tk::Error)));
        return;
    }
    // A scratch input retokenizes the value's text, so the picture shows the result until the next
    // edit redraws the input.
    CalculatorInput shown;
    shown.setText(text, 0);
    drawPicture(shown.dispType());
}

void CalcForm::BtnSendToClick(bool asValue) {
    const SendOutcome outcome =
        SendToOwner(controller_, owner_, state_.text(), asValue ? SendKind::Value : SendKind::Definition);
    // An accepted send closes the dialog as accepted. A refusal with an empty message keeps the
    // dialog open and shows no box.
    if (outcome.accepted) {
        accept();
        return;
    }
    if (!outcome.message.isEmpty()) ShowMsg(outcome.message, outcome.kind, MsgButtons::Ok);
}

bool OpenCalculatorFor(DocumentController& controller, const CalculatorOwner& owner, QWidget* parent) {
    CalcForm form(controller, owner, parent);
    return form.exec() == QDialog::Accepted;
}

} // namespace veltar
