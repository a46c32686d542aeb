#pragma once
// The function buttons of the calculator's pages: the caption shown, the text
// inserted and the number of arguments (0 inserts the text as it is).

#include <QString>

#include <vector>

namespace veltar {

struct CalculatorButton {
    QString caption;
    QString insert;
    int arguments = 1;
    QString hint;
};

struct CalculatorPage {
    QString title;
    std::vector<CalculatorButton> buttons;
};

const std::vector<CalculatorPage>& CalculatorPages();

} // namespace veltar
