// Constant extraction and the syntax checks of the compiler.

#include "engine/compiler/CompileMessages.h"
#include "engine/compiler/CompilerInternal.h"
#include "engine/values/NumberText.h"

#include <algorithm>
#include <string>

namespace veltar::detail {
namespace {

using namespace ts;

bool IsNumberChar(char16_t c) {
    return c == tk::Dot || (c >= tk::Digit0 && c <= tk::Digit9);
}

// Characters outside ASCII become '?', so ParseNumber cannot read them as digits.
std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 128 ? char(c) : '?';
    return out;
}

// The fixed slot whose text a number is ("0".."22"), or -1.
int FixedSlotOf(const std::u16string& text) {
    const bool digits =
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    // Leading zeros are refused. For example, "7" gives 7 and "15" gives 15 when within
    // kLastFixedConstSlot, while "07", "" and "123" give -1.
    if (!digits || text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == u'0')) return -1;
    const int value = text.size() == 1 ? text[0] - u'0' : (text[0] - u'0') * 10 + (text[1] - u'0');
    return value <= kLastFixedConstSlot ? value : -1;
}

int FindSlot(const TVeltarfunction& f, const std::u16string& text) {
    if (const int fixed = FixedSlotOf(text); fixed >= 0) return fixed;
    for (int slot = kLastFixedConstSlot + 1; slot <= f.Lastconst; ++slot)
        if (f.constText(slot) == text) return slot;
    // kLastConstSlot + 1 means not found; ExtractConstants then allocates a new own slot.
    return kLastConstSlot + 1;
}

// Only parentheses are counted, since BracketsToAbs has already turned brackets into Abs( and ).
// The input ")(" ends at depth 0 but dips below it, which gives BracketsCrossed.
bool CheckBrackets(CompileJob& job) {
    int depth = 0;
    bool dipped = false;
    for (char16_t c : job.s) {
        if (c == tk::LParen)
            ++depth;
        else if (c == tk::RParen && --depth < 0)
            dipped = true;
    }
    if (depth > 0) return job.fail(msg::CloseMissing);
    if (depth < 0) return job.fail(msg::TooManyClose);
    if (dipped) return job.fail(msg::BracketsCrossed);
    return true;
}

bool CheckPlacement(CompileJob& job) {
    const TokenString& s = job.s;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char16_t prev = s[i - 1], c = s[i];
        bool prevCallsForOperand = prev == tk::LParen || IsBinary(prev) || IsFunction(prev);
        // Pairs are checked before ImplicitMultiplication, so a constant right after an atom, a
        // postfix token or ")" is refused here rather than multiplied.
        if ((IsBinary(c) && prevCallsForOperand) || ((c == tk::RParen || IsPostfix(c)) && IsBinary(prev)))
            return job.fail(msg::BinaryMisplaced);
        if (IsPostfix(c) && prevCallsForOperand) return job.fail(msg::PostfixMisplaced);
        if (IsConst(c) && (IsAtom(prev) || IsPostfix(prev) || prev == tk::RParen))
            return job.fail(msg::NumberMisplaced);
    }
    return true;
}

bool CheckConstantTexts(CompileJob& job) {
    // The fixed slots' texts are short and without a point.
    for (int slot = kLastFixedConstSlot + 1; slot <= job.f.Lastconst; ++slot) {
        std::u16string& text = job.f.ownConstText(slot);
        // Only own slots are checked. The values were parsed in ExtractConstants before this runs,
        // so inserting the 0 changes only the stored text: ".5" becomes "0.5" and "-.5" becomes
        // "-0.5".
        if (text.size() > 20) return job.fail(msg::NumberTooLong);
        std::size_t dots = std::count(text.begin(), text.end(), u'.');
        if (dots > 1) return job.fail(msg::DecimalPointMisplaced);
        std::size_t dot = text.find(u'.');
        if (dot != std::u16string::npos && (dot == 0 || text[dot - 1] == u'-')) text.insert(dot, u"0");
    }
    return true;
}

// A loop or stepsize variable: x, y or a parameter; becomes its slot's constant.
bool ReplaceVariable(TokenString& s, std::size_t at) {
    // Only tokens from X to ParamK count as variables. The token becomes the constant code of its
    // parameter slot.
    if (at >= s.size() || s[at] < tk::X || s[at] > tk::ParamK) return false;
    s[at] = ConstCodeOf(ParamSlotOfToken(s[at]));
    return true;
}

std::u16string Quoted(int token) {
    return u"\"" + std::u16string(TokenName(token)) + u"\"";
}

// One own constant slot per number in the token string that is not a fixed
// slot's, as far as the last slot: the table is then one allocation, and no
// larger than the expression needs.
std::size_t OwnConstantCount(const TokenString& s) {
    int slots = kLastFixedConstSlot;
    std::u16string number;
    // Repeated numbers are counted each time, so "1.5+1.5" reserves two slots where
    // ExtractConstants uses one. Counting stops at kLastConstSlot.
    for (std::size_t i = 0; i < s.size() && slots < kLastConstSlot; ++i) {
        if (IsNumberChar(s[i])) number += TokenName(s[i]);
        const bool ends = !number.empty() && (i + 1 == s.size() || !IsNumberChar(s[i + 1]));
        if (!ends) continue;
        if (FixedSlotOf(number) < 0) ++slots;
        number.clear();
    }
    return std::size_t(slots - kLastFixedConstSlot);
}

} // namespace

bool CheckHeaders(CompileJob& job) {
    TokenString& s = job.s;
    // Strings of three tokens or fewer are not checked at all.
    if (s.size() <= 3) return true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (c == tk::Stepsize) {
            // A stepsize header needs exactly stepsize ( v ), and the loop forms below need f ( v
            // , — in each case the variable v at i + 2 becomes its slot constant.
            bool ok =
                Is(s, int(i) + 1, tk::LParen) && Is(s, int(i) + 3, tk::RParen) && ReplaceVariable(s, i + 2);
            if (!ok) return job.fail(msg::BadStepsize);
        } else if (c == tk::Sum || c == tk::Product || c == tk::Intgr) {
            bool ok =
                Is(s, int(i) + 1, tk::LParen) && Is(s, int(i) + 3, tk::Comma) && ReplaceVariable(s, i + 2);
            if (!ok) return job.fail(Quoted(c) + msg::BadParameterSuffix);
        } else if (c == tk::Subscript) {
            // The subscripted name sits two tokens before the subscript. With fewer tokens the
            // base is 0 and the check fails.
            char16_t base = i >= 2 ? s[i - 2] : 0;
            bool flagged = base && !IsConst(base) && Classes().subscriptable.test(base);
            if (!flagged)
                return job.fail(std::u16string(TokenName(base)) + msg::SubscriptInfix +
                                msg::BadParameterSuffix);
            std::u16string_view columns = u"abcdepqrstABCPQ";
            std::size_t column = columns.find(TokenName(base));
            // The base becomes the constant of its position in the column list plus one, so c
            // gives slot 3. A name not in the list gives slot 0.
            s[i - 2] = ConstCodeOf(column == std::u16string_view::npos ? 0 : int(column) + 1);
        }
    }
    return true;
}

bool ExtractConstants(CompileJob& job) {
    TVeltarfunction& f = job.f;
    const std::size_t ownCount = OwnConstantCount(job.s);
    f.ConstList.clear();
    f.constvalueList.clear();
    f.ConstList.reserve(ownCount);
    f.constvalueList.reserve(ownCount);
    // Lastconst restarts at the last fixed slot, so each compile renumbers its own constants from
    // scratch.
    f.Lastconst = kLastFixedConstSlot;
    TokenString out;
    std::size_t i = 0;
    // If the slot limit in this condition stops the loop before the end of the string, the compile
    // fails with TooManyConstants below.
    for (; i < job.s.size() && f.Lastconst <= 49; ++i) {
        if (!IsNumberChar(job.s[i])) {
            out += job.s[i];
            continue;
        }
        std::u16string text;
        for (; i < job.s.size() && IsNumberChar(job.s[i]); ++i) text += TokenName(job.s[i]);
        // Steps back so that the outer ++i lands on the first token after the number.
        --i;
        int slot = FindSlot(f, text);
        if (slot > kLastConstSlot) {
            slot = ++f.Lastconst;
            f.ownConstText(slot) = text;
        }
        out += ConstCodeOf(slot);
    }
    if (i < job.s.size()) return job.fail(msg::TooManyConstants);
    job.s = out;
    for (int slot = kLastFixedConstSlot + 1; slot <= f.Lastconst; ++slot) {
        // Values are parsed only after every text is collected. Text that ParseNumber rejects
        // gives an undefined value rather than a failure.
        std::optional<Extended> value = ParseNumber(Narrow(f.constText(slot)));
        f.ownConstValue(slot) = value ? MakeReal(*value) : MakeUndefined(1);
    }
    return true;
}

bool CheckSyntax(CompileJob& job) {
    const TokenString& s = job.s;
    if (!s.empty() && (IsBinary(s.front()) || IsPostfix(s.front()))) return job.fail(msg::BadStart);
    if (!s.empty() && (IsBinary(s.back()) || IsFunction(s.back()))) return job.fail(msg::BadEnd);
    // The checks run in this order and the first failure stops the rest. An empty string passes
    // the start and end tests.
    return CheckBrackets(job) && CheckPlacement(job) && CheckConstantTexts(job) && CheckHeaders(job);
}

} // namespace veltar::detail
