/*
 * Parses a display token string into a FormulaTerm tree with a recursive-descent Parser that keeps
 * a single read position. parseRow collects the items of one level and tracks where the current
 * run of juxtaposed factors starts. A slash takes that run as its numerator, and scripts or
 * postfix signs attach to the run's last item. Blanks, commas, closing brackets, colons and binary
 * operators end a run. parseFactor reads one primary (a number, a group, a name or a function) and
 * attaches its scripts. Functions become radicals, vectors, subscripted logs, sums, products or
 * integrals when their arguments allow, and an Error token ends parsing and keeps the rest as raw
 * text.
 */
#include "engine/compiler/Tokens.h"
#include "plot/formula/FormulaTerm.h"
#include "plot/formula/FormulaWords.h"

#include <utility>

namespace veltar {
namespace {

using Kind = FormulaTerm::Kind;

FormulaTerm Text(QString text, TextStyle style, Kind kind = Kind::Text) {
    FormulaTerm t;
    t.kind = kind;
    t.text = std::move(text);
    t.style = style;
    return t;
}

FormulaTerm Make(Kind kind, std::vector<FormulaTerm> parts) {
    FormulaTerm t;
    t.kind = kind;
    t.parts = std::move(parts);
    return t;
}

// A row of one part is that part.
FormulaTerm Row(std::vector<FormulaTerm> parts) {
    // No parts give an empty Row, which callers such as parseApplication treat as "no operand".
    if (parts.size() == 1) return std::move(parts.front());
    return Make(Kind::Row, std::move(parts));
}

// The operand of a fraction, a script or a root shows a single bracketed
// group without its brackets: ‘1/(x+1)’ has the denominator x + 1.
FormulaTerm Stripped(FormulaTerm operand) {
    // Only a closed group loses its brackets, so an unfinished "(x+1" keeps its left parenthesis.
    // parseGroup always makes exactly one part, so front() exists.
    if (operand.kind == Kind::Group && operand.closed) return std::move(operand.parts.front());
    return operand;
}

// A row that counts as one factor: a function and its argument, x!.
FormulaTerm Factor(std::vector<FormulaTerm> parts) {
    // The factor flag makes isSingleFactor true even though the row has several parts, so a log
    // argument built this way is set off by a blank and not by brackets.
    FormulaTerm t = Make(Kind::Row, std::move(parts));
    t.factor = true;
    return t;
}

FormulaTerm Space() {
    return Make(Kind::Space, {});
}

bool IsClose(char16_t t) {
    return t == tk::RParen || t == tk::RBracket;
}

// Binary operators that end a run of juxtaposed factors (all but ^ _ /).
bool IsSeparatingOperator(char16_t t) {
    // Tokens above kTokenCount are not looked up and count as no operator.
    return t <= kTokenCount && Classes().binary.test(t) && t != tk::Power && t != tk::Subscript &&
           t != tk::Div;
}

bool IsPostfix(char16_t t) {
    return t <= kTokenCount && Classes().postfix.test(t);
}

bool StartsFactor(char16_t t) {
    // Returns false for 0, which peek returns past the end, so runs stop at the end of input.
    return t != 0 && !IsClose(t) && t != tk::Space && t != tk::Comma && t != tk::Colon && t != tk::Div &&
           t != tk::Power && t != tk::Subscript && t != tk::Error && !IsSeparatingOperator(t) &&
           !IsPostfix(t);
}

bool IsNumberChar(char16_t t) {
    // Digits and the decimal point are read together as one number.
    return t == tk::Dot || (t >= tk::Digit0 && t <= tk::Digit9);
}

bool IsTrigonometric(char16_t t) {
    // Relies on the trigonometric tokens being numbered as one block from Sinh to Tan.
    return t >= tk::Sinh && t <= tk::Tan;
}

// The top-level arguments of a group's content, split at its commas.
std::vector<FormulaTerm> Arguments(const FormulaTerm& content) {
    std::vector<FormulaTerm> arguments;
    std::vector<FormulaTerm> current;
    // Content that is not a Row is one argument. Row [a, Comma, b] gives [a, b], and a trailing
    // comma gives a last argument that is an empty Row.
    const std::vector<FormulaTerm> single{content};
    for (const FormulaTerm& part : content.kind == Kind::Row ? content.parts : single) {
        if (part.kind == Kind::Comma) {
            arguments.push_back(Row(std::move(current)));
            current.clear();
        } else {
            current.push_back(part);
        }
    }
    arguments.push_back(Row(std::move(current)));
    return arguments;
}

// A letter with a numeric index: y1 → y₁, f2 → f₂, C3 → C₃.
FormulaTerm IndexedName(char16_t token) {
    const std::u16string_view name = TokenName(token);
    // The first character of the token's name is the italic letter, and the rest of the name
    // becomes an upright subscript.
    FormulaTerm letter = Text(QString(QChar(name.front())), TextStyle::Italic);
    if (name.size() == 1) return letter;
    QString index = QString::fromUtf16(name.data() + 1, qsizetype(name.size() - 1));
    return Make(Kind::Subscript, {std::move(letter), Text(std::move(index), TextStyle::Upright)});
}

class Parser {
public:
    explicit Parser(std::u16string_view s) : s_(s) {}

    FormulaTerm parseRow(bool inGroup);

private:
    std::u16string_view s_;
    size_t i_ = 0;

    // Returns 0 past the end of the string, which no token check accepts as a factor.
    char16_t peek(size_t ahead = 0) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : 0; }
    void skipSpaces() {
        while (peek() == tk::Space) ++i_;
    }

    FormulaTerm parseFactor(bool allowPower);
    FormulaTerm attachScripts(FormulaTerm base, bool allowPower);
    FormulaTerm parsePrimary();
    FormulaTerm parseRun(bool allowPower);
    FormulaTerm parseScriptOperand() { return Stripped(parseRun(false)); }
    FormulaTerm parseGroup(Kind kind, char16_t close);
    FormulaTerm parseNumber();
    FormulaTerm parseFunction(char16_t token);
    FormulaTerm parseApplication(FormulaTerm name);
    FormulaTerm parseSpecialForm(char16_t token);
    FormulaTerm rawRest();
};

FormulaTerm Parser::parseRow(bool inGroup) {
    std::vector<FormulaTerm> items;
    // Index in items where the current run of juxtaposed factors starts; it moves past each
    // separator.
    size_t runStart = 0;
    while (i_ < s_.size()) {
        const char16_t t = peek();
        if (t == tk::Error) {
            items.push_back(rawRest());
            break;
        }
        if (IsClose(t) && inGroup) break;
        // Skipping the blank keeps "x ^2" as x² and keeps "a /b" as a/b with a as the numerator.
        if (t == tk::Space && (peek(1) == tk::Power || peek(1) == tk::Subscript || peek(1) == tk::Div)) {
            ++i_; // a blank before ^ _ / does not separate
            continue;
        }
        if (t == tk::Div) {
            ++i_;
            // In "2 x/3" the items are [2, blank, x] with runStart 2, so only x becomes the
            // numerator. A slash right after a separator gets an empty numerator.
            std::vector<FormulaTerm> numerator(std::make_move_iterator(items.begin() + runStart),
                                               std::make_move_iterator(items.end()));
            items.erase(items.begin() + runStart, items.end());
            // The denominator is the whole run after the slash, so "1/2x" has the denominator 2x,
            // and "1/(x+1)" loses its brackets.
            FormulaTerm denominator = Stripped(parseRun(true));
            items.push_back(
                Make(Kind::Fraction, {Stripped(Row(std::move(numerator))), std::move(denominator)}));
            continue;
        }
        if (t == tk::Power || t == tk::Subscript || IsPostfix(t)) {
            // A script or postfix sign after a separator, or at the start, has an empty base.
            FormulaTerm base = items.size() > runStart ? std::move(items.back()) : Row({});
            if (items.size() > runStart) items.pop_back();
            // Powers are allowed here, so the script loop keeps stacking whatever ^, _ or postfix
            // signs follow.
            items.push_back(attachScripts(std::move(base), true));
            continue;
        }
        ++i_;
        if (t == tk::Space) {
            items.push_back(Space());
        } else if (t == tk::Comma) {
            items.push_back(Text(WordOfToken(t).text, TextStyle::Upright, Kind::Comma));
        } else if (IsClose(t) || t == tk::Colon || IsSeparatingOperator(t)) {
            const DisplayWord w = WordOfToken(t);
            items.push_back(Text(w.text, w.style));
        } else {
            // Step back so parseFactor reads this token itself; the continue leaves runStart in
            // place, so the factor joins the current run.
            --i_;
            items.push_back(parseFactor(true));
            continue;
        }
        // Any separator just pushed starts a new run after it.
        runStart = items.size();
    }
    return Row(std::move(items));
}

FormulaTerm Parser::parseFactor(bool allowPower) {
    return attachScripts(parsePrimary(), allowPower);
}

FormulaTerm Parser::attachScripts(FormulaTerm base, bool allowPower) {
    for (;;) {
        const char16_t t = peek();
        // A postfix sign joins its base as one factor, so x! still counts as a single factor.
        if (IsPostfix(t)) {
            ++i_;
            const DisplayWord w = WordOfToken(t);
            base = Factor({std::move(base), Text(w.text, w.style)});
        } else if (t == tk::Subscript || (t == tk::Power && allowPower)) {
            ++i_;
            // Blanks after ^ or _ are skipped before the operand.
            skipSpaces();
            base = Make(t == tk::Power ? Kind::Superscript : Kind::Subscript,
                        {std::move(base), parseScriptOperand()});
        } else {
            return base;
        }
    }
}

FormulaTerm Parser::parseRun(bool allowPower) {
    // Leading blanks are skipped; the run then ends at the first token that cannot start a factor.
    skipSpaces();
    std::vector<FormulaTerm> factors;
    while (StartsFactor(peek())) factors.push_back(parseFactor(allowPower));
    return Row(std::move(factors));
}

FormulaTerm Parser::parsePrimary() {
    const char16_t t = peek();
    if (IsNumberChar(t)) return parseNumber();
    if (t == tk::LParen) return parseGroup(Kind::Group, tk::RParen);
    if (t == tk::LBracket) return parseGroup(Kind::Bars, tk::RBracket);
    // From here on, the token is consumed by every branch.
    ++i_;
    // Graph tokens and C1 to C9 are shown as indexed names and take no argument.
    if (IsGraphToken(t) || (t >= tk::C1 && t <= tk::C9)) return IndexedName(t);
    if (t <= kTokenCount && (Classes().userFunctions.test(t) || Classes().primitives.test(t))) {
        FormulaTerm name = IndexedName(t);
        // Primes attach to the name before its argument, as in f′(x).
        while (peek() == tk::Prime || peek() == tk::DoublePrime)
            name = Factor({std::move(name), Text(WordOfToken(s_[i_++]).text, TextStyle::Upright)});
        return parseApplication(std::move(name));
    }
    // Other tokens that need arguments go through parseFunction; every remaining token is shown as
    // its word.
    if (t <= kTokenCount && Classes().needsArguments.test(t)) return parseFunction(t);
    const DisplayWord w = WordOfToken(t);
    return Text(w.text, w.style);
}

FormulaTerm Parser::parseGroup(Kind kind, char16_t close) {
    ++i_;
    FormulaTerm group = Make(kind, {parseRow(true)});
    // At the end of input, or at the other kind of closing bracket, the group stays open; that
    // bracket is left for the enclosing row.
    group.closed = peek() == close;
    if (group.closed) ++i_;
    return group;
}

FormulaTerm Parser::parseNumber() {
    QString digits;
    while (IsNumberChar(peek())) digits += WordOfToken(s_[i_++]).text;
    return Text(std::move(digits), TextStyle::Upright);
}

FormulaTerm Parser::parseFunction(char16_t token) {
    switch (token) {
    case tk::Sqrt:
    case tk::Cbrt:
    case tk::Conj: {
        skipSpaces();
        // The argument is a bracketed group or the run that follows, shown without its brackets
        // under the root or bar; cube is set only for Cbrt.
        FormulaTerm root =
            Make(token == tk::Conj ? Kind::Conjugate : Kind::Radical,
                 {Stripped(peek() == tk::LParen ? parseGroup(Kind::Group, tk::RParen) : parseRun(true))});
        root.cube = token == tk::Cbrt;
        return root;
    }
    case tk::CPS:
        // CPS shows only its bracketed group, brackets included, and shows nothing without one.
        if (peek() == tk::LParen) return parseGroup(Kind::Group, tk::RParen);
        return Row({});
    case tk::VEC:
    case tk::NORM:
        if (peek() == tk::LParen) {
            // VEC puts an arrow over the content, NORM shows the bare content, and both drop the
            // brackets. Without a group they fall through and are shown as a name.
            FormulaTerm content = std::move(parseGroup(Kind::Group, tk::RParen).parts.front());
            return token == tk::VEC ? Make(Kind::Vector, {std::move(content)}) : content;
        }
        break;
    case tk::Log:
    case tk::Sum:
    case tk::Product:
    case tk::Intgr:
        // Without a bracket these functions are shown as an ordinary name and argument.
        if (peek() == tk::LParen) return parseSpecialForm(token);
        break;
    default:
        break;
    }
    const DisplayWord w = WordOfToken(token);
    FormulaTerm name = Text(w.text, w.style);
    // A power written straight after a trigonometric name goes on the name, as in sin² x.
    if (IsTrigonometric(token) && peek() == tk::Power) {
        ++i_;
        name = Make(Kind::Superscript, {std::move(name), parseScriptOperand()});
    }
    return parseApplication(std::move(name));
}

// A function name followed by its argument: a bracketed group as written, or
// the run of juxtaposed factors after it, set off by a blank.
FormulaTerm Parser::parseApplication(FormulaTerm name) {
    skipSpaces();
    // A bracketed argument follows the name with no blank between them.
    if (peek() == tk::LParen) return Factor({std::move(name), parseGroup(Kind::Group, tk::RParen)});
    FormulaTerm operand = parseRun(true);
    // With neither a group nor a run after it, the name stands alone.
    if (operand.kind == Kind::Row && operand.parts.empty()) return name;
    return Factor({std::move(name), Space(), std::move(operand)});
}

// log(a, x), Sum(v, a, b, e), Product(v, a, b, e) and Intgr(v, a, b, e); with
// another number of arguments (while typing) the name and the group as written.
FormulaTerm Parser::parseSpecialForm(char16_t token) {
    FormulaTerm group = parseGroup(Kind::Group, tk::RParen);
    std::vector<FormulaTerm> args = Arguments(group.parts.front());
    // log takes (base, argument); Sum, Product and Intgr take (variable, start, end, body), which
    // are used as parts 0 to 3 by the typesetter.
    const size_t wanted = token == tk::Log ? 2 : 4;
    if (args.size() != wanted)
        return Factor({Text(WordOfToken(token).text, TextStyle::Upright), std::move(group)});
    if (token == tk::Log) {
        FormulaTerm log =
            Make(Kind::Subscript, {Text(QStringLiteral("log"), TextStyle::Upright), std::move(args[0])});
        // "log(2, x)" gives log₂ x with a blank, and "log(2, x+1)" gives log₂(x+1).
        if (args[1].isSingleFactor()) return Factor({std::move(log), Space(), std::move(args[1])});
        return Factor({std::move(log), Make(Kind::Group, {std::move(args[1])})});
    }
    // Sum and Product bracket a body of more than one factor. The integral body is left bare.
    if (token != tk::Intgr && !args[3].isSingleFactor()) args[3] = Make(Kind::Group, {std::move(args[3])});
    const Kind kind = token == tk::Sum ? Kind::Sum : token == tk::Product ? Kind::Product : Kind::Integral;
    return Make(kind, std::move(args));
}

FormulaTerm Parser::rawRest() {
    // Skips the Error token itself; if it is the last token, the raw text is empty.
    const std::u16string_view rest = s_.substr(i_ + 1);
    i_ = s_.size();
    return Text(QString::fromUtf16(rest.data(), qsizetype(rest.size())), TextStyle::Raw);
}

} // namespace

bool FormulaTerm::isSingleFactor() const {
    switch (kind) {
    case Kind::Row:
        // A row counts as one factor if it is marked as one or it wraps a single part that is one.
        return factor || (parts.size() == 1 && parts.front().isSingleFactor());
    case Kind::Space:
    case Kind::Comma:
        return false;
    case Kind::Text:
        // Operator-style text such as "=" or "+" is not a factor.
        return style != TextStyle::Operator;
    default:
        return true;
    }
}

FormulaTerm ParseFormula(std::u16string_view dispType) {
    // The top level is not inside a group, so a stray closing bracket is kept as text.
    return Parser(dispType).parseRow(false);
}

} // namespace veltar
