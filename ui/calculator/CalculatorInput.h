#pragma once
// The calculator's input line without its widget: typing keeps the text in
// its canonical form with the cursor where it was and knows the token at the
// cursor (for the guide balloon); the function buttons and "BS"/"Del" edit
// the text around the cursor.  Cursor positions count UTF-16 units from 0.

#include <QString>

#include <string>

namespace veltar {

class CalculatorInput {
public:
    // Retokenizes `text` (as typed, with the cursor at `cursor`) into its
    // canonical text; the cursor follows every insertion and deletion.
    void setText(const QString& text, int cursor);

    const QString& text() const { return text_; }
    int cursor() const { return cursor_; }
    // The token string of the canonical text, for the typeset picture.
    const std::u16string& dispType() const { return dispType_; }
    // The token the cursor stands in or after, 0 for none.
    int tokenAtCursor() const { return tokenAtCursor_; }

    // A function button: name + "(" + argCount - 1 list separators + ")",
    // the cursor right after "(".
    void insertFunction(const QString& name, int argCount);
    // A postfix or operator button: its text, the cursor after it.
    void insertText(const QString& piece);
    void backspace();
    void deleteForward();

private:
    QString text_;
    int cursor_ = 0;
    std::u16string dispType_;
    int tokenAtCursor_ = 0;
};

// The guide balloon's text for a token: its help text cut at the first "::"
// (a "+" after it is dropped, a "-" after it keeps the heading on the line
// of what follows, otherwise the heading goes) with every further "::" a
// line break; empty when the token has no help text.
QString GuideText(int token);
// The same preparation for a help text as the token table stores it.
QString PrepareGuide(QString help);

} // namespace veltar
