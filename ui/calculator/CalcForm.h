#pragma once
// The calculator window ("関数電卓"): the one editor of expressions.  It
// shows the owner's prompt and text, typesets the input live, shows the
// guide for the token at the cursor, evaluates ("計算") and sends the input
// to its owner ("定義終了"/"挿入" as a definition, "値出力" as a value).  A
// refused send shows the program's message and keeps the window open.

#include "ui/calculator/CalculatorInput.h"
#include "ui/calculator/CalculatorOwner.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace veltar {

class DocumentController;

class CalcForm : public QDialog {
    Q_OBJECT

public:
    CalcForm(DocumentController& controller, CalculatorOwner owner, QWidget* parent = nullptr);

    QLineEdit* input() const { return Editcalc; }
    QLabel* picture() const { return EqualImage; }
    QLabel* guide() const { return guide_; }
    QLineEdit* valueShown() const { return EditCheck; }
    QPushButton* defineButton() const { return btnSendTo; }
    QPushButton* valueButton() const { return sbsendvalue; }
    QPushButton* evaluateButton() const { return BtnEqual; }
    // The picture's height and the font height of the live formula (pixels).
    static constexpr int kBaseTextSize = 16;

    // The typing step: canonical text, cursor, picture and guide.
    void EditCalcChange();
    void BtnEqualClick();
    void BtnSendToClick(bool asValue);

private:
    void buildButtons(QTabWidget* pages);
    void drawPicture(const std::u16string& dispType);
    void showGuide();
    void applyInput();

    DocumentController& controller_;
    CalculatorOwner owner_;
    CalculatorInput state_;
    bool updating_ = false;
    QLabel* LblFunction = nullptr;
    QLineEdit* Editcalc = nullptr;
    QLabel* EqualImage = nullptr;
    QLabel* guide_ = nullptr;
    QLineEdit* EditCheck = nullptr;
    QPushButton* btnSendTo = nullptr;
    QPushButton* sbsendvalue = nullptr;
    QPushButton* BtnEqual = nullptr;
};

// Opens the calculator modally on `owner`; true when the input was sent.
bool OpenCalculatorFor(DocumentController& controller, const CalculatorOwner& owner,
                       QWidget* parent = nullptr);

} // namespace veltar
