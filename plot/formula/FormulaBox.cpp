#include "plot/formula/FormulaBox.h"

namespace veltar {

void VisitFormula(const FormulaNode& node, QPoint origin,
                  const std::function<void(const FormulaNode&, QPoint)>& visit) {
    const QPoint here = origin + node.offset;
    visit(node, here);
    for (const FormulaNode& child : node.children) VisitFormula(child, here, visit);
}

} // namespace veltar
