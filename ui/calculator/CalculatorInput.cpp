/*
 * Keeps the calculator's text canonical by sending every edit through setText. setText retokenizes
 * the text and records the cursor, the picture's tokens and the token at the cursor. The edit
 * methods only splice the text and choose the new cursor. GuideText and PrepareGuide turn a
 * token's help text into the lines of the guide.
 */
#include "ui/calculator/CalculatorInput.h"

#include "engine/compiler/Compiler.h"
#include "engine/compiler/Tokens.h"

namespace veltar {

void CalculatorInput::setText(const QString& text, int cursor) {
    // The tokenizer takes a 1-based position and moves it along with the canonical text. The clamp
    // keeps the cursor between 0 and the text length.
    int position = cursor + 1; // the tokenizer counts from 1
    TokenizeResult tokens = TokenizeText(text.toStdU16String(), position, TokenSet{});
    text_ = QString::fromStdU16String(tokens.canonicalText);
    cursor_ = std::clamp(position - 1, 0, int(text_.size()));
    dispType_ = tokens.dispType;
    tokenAtCursor_ = tokens.tokenAtCursor;
}

void CalculatorInput::insertFunction(const QString& name, int argCount) {
    const QString opened = name + QStringLiteral("(");
    // For max with 2 arguments this inserts max(,) with the cursor after the opening parenthesis.
    // An argument count below 2 adds no separator.
    const QString closing = QString(std::max(argCount - 1, 0), QChar(',')) + QStringLiteral(")");
    QString text = text_;
    text.insert(cursor_, opened + closing);
    setText(text, cursor_ + int(opened.size()));
}

void CalculatorInput::insertText(const QString& piece) {
    QString text = text_;
    text.insert(cursor_, piece);
    setText(text, cursor_ + int(piece.size()));
}

void CalculatorInput::backspace() {
    if (cursor_ == 0) return;
    QString text = text_;
    text.remove(cursor_ - 1, 1);
    setText(text, cursor_ - 1);
}

void CalculatorInput::deleteForward() {
    if (cursor_ >= text_.size()) return;
    QString text = text_;
    text.remove(cursor_, 1);
    setText(text, cursor_);
}

QString GuideText(int token) {
    if (token <= 0) return {};
    return PrepareGuide(QString::fromStdU16String(Token(token).help));
}

QString PrepareGuide(QString help) {
    if (help.isEmpty()) return {};
    // For Head::a::b the heading is dropped and the result is a, a line break, then b. Head::-a
    // becomes Head:a.
    const int cut = int(help.indexOf(QStringLiteral("::")));
    if (cut >= 0) {
        const QChar next = cut + 2 < help.size() ? help[cut + 2] : QChar();
        if (next == u'+')
            help.remove(cut + 2, 1);
        else if (next == u'-')
            help.remove(cut + 1, 2);
        else
            help.remove(0, cut + 2);
    }
    return help.replace(QStringLiteral("::"), QStringLiteral("\n"));
}

} // namespace veltar
