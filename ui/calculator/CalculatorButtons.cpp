/*
 * Holds the calculator's fixed button table: five pages, built on first use and shared by every
 * calculator window. Function entries insert a call template with their argument count, and
 * operator entries insert their text as it is. Geometric entries show a caption that differs from
 * the function name they insert, and that name becomes their tooltip.
 */
#include "ui/calculator/CalculatorButtons.h"

namespace veltar {

namespace {

CalculatorButton Fn(const char* name, int arguments) {
    return {QString::fromUtf8(name), QString::fromUtf8(name), arguments, {}};
}

CalculatorButton Op(const char* text) {
    return {QString::fromUtf8(text), QString::fromUtf8(text), 0, {}};
}

CalculatorButton Geo(const char* caption, const char* name, int arguments) {
    return {QString::fromUtf8(caption), QString::fromUtf8(name), arguments, QString::fromUtf8(name)};
}

std::vector<CalculatorPage> BuildPages() {
    // Page order is tab order and entry order is grid order. An argument count of 4, as for Sum,
    // inserts Sum(,,,).
    return {
        {QStringLiteral("関数1"),
         {Fn("sin", 1), Fn("cos", 1), Fn("tan", 1), Fn("Sqrt", 1), Fn("log", 1), Fn("exp", 1), Fn("abs", 1),
          Fn("int", 1), Op("Pi"), Op("e"), Op("^"), Op("!"), Op("°"), Op("("), Op(")"), Op(",")}},
        {QStringLiteral("図形"),
         {Geo("交点", "intr", 4), Geo("垂線", "perp", 3), Geo("中点", "mid", 2), Geo("外心", "Ccentr", 3),
          Geo("内心", "Icentr", 3), Geo("垂心", "Hcentr", 3), Geo("重心", "Gcentr", 3), Geo("長さ", "len", 2),
          Geo("回転", "rot", 3), Fn("arg", 1), Fn("det", 2), Op("·")}},
        {QStringLiteral("表"),
         {Fn("Cell", 2), Fn("CountC", 1), Fn("SumC", 1), Fn("AverageC", 1), Fn("StdvC", 1), Fn("MaxC", 1),
          Fn("MinC", 1), Fn("CorrelC", 2), Op("j"), Op("l")}},
        {QStringLiteral("関数2"),
         {Fn("Asin", 1), Fn("Acos", 1), Fn("Atan", 1), Fn("sinh", 1), Fn("cosh", 1), Fn("tanh", 1),
          Fn("max", 2), Fn("min", 2), Fn("gcd", 2), Fn("lcm", 2), Fn("nCr", 2), Fn("nPr", 2), Fn("conj", 1)}},
        {QStringLiteral("関数３"),
         {Fn("Sum", 4), Fn("Product", 4), Fn("Intgr", 4), Fn("rnd", 1), Fn("round", 1), Fn("sign", 1),
          Fn("rgb", 3), Fn("hsl", 3), Op("and"), Op("or"), Op("<="), Op(">=")}},
    };
}

} // namespace

const std::vector<CalculatorPage>& CalculatorPages() {
    // The function-local static builds the table on the first call only.
    static const std::vector<CalculatorPage> pages = BuildPages();
    return pages;
}

} // namespace veltar
