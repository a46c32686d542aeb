// The reference walks: depth-first over the executable forms of the
// definitions an expression names, remembering only the current chain.

#include "engine/evaluation/References.h"

#include "engine/compiler/Tokens.h"
#include "engine/evaluation/EngineSettings.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace veltar {
namespace {

// This is the heading line of every circular-definition message; the definition's text is appended
// after it.
constexpr char16_t kCircularMessage[] = u"関数の循環参照があります";

bool IsPointToken(int t) {
    return t >= tk::PointP && t <= tk::PointO;
}
bool IsParameterToken(int t) {
    return t >= tk::ParamA && t <= tk::ParamK;
}
bool IsSpecialForm(char16_t c) {
    return c == tk::Sum || c == tk::Product || c == tk::Intgr || c == tk::Cof || c == tk::Solv;
}

// Finds the Send that closes the special form at `form`. Each Sum, Product, Intgr, Cof or Solv
// opens a level and each Send closes one, so inner forms and their Sends are stepped over. Without
// a matching Send the last index is returned, which makes the caller's loop end.
std::size_t SendAfter(const std::u16string& e, std::size_t form) {
    int depth = 0;
    for (std::size_t i = form; i < e.size(); ++i) {
        if (IsSpecialForm(e[i]))
            ++depth;
        else if (e[i] == tk::Send && --depth == 0)
            return i;
    }
    return e.size() - 1;
}

// Only x and parameters are cut out of bound loops before the search; any other token is searched
// for in the whole form.
bool IsLoopVariable(int token) {
    return token == tk::X || IsParameterToken(token);
}

// The form with the loops that bind the variable `token` cut out (their
// variable, body and Send).
std::u16string WithoutBoundLoops(const std::u16string& e, int token) {
    // The variable of a loop is the constant code of its slot, written just before the loop token.
    // A loop binds `token` when that code is the last character copied so far.
    const char16_t slot = ConstCodeOf(ParamSlotOfToken(token));
    std::u16string out;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const bool loop = (e[i] == tk::Sum || e[i] == tk::Product || e[i] == tk::Intgr) && !out.empty() &&
                          out.back() == slot;
        // The slot code already copied is taken back, and i jumps to the loop's Send, so the
        // variable, the body and the Send never reach `out`. When searching for x, every Solv form
        // is skipped whole in the same way.
        if (loop) {
            out.pop_back();
            i = SendAfter(e, i);
        } else if (e[i] == tk::Solv && token == tk::X) {
            i = SendAfter(e, i);
        } else {
            out += e[i];
        }
    }
    return out;
}

std::u16string PointName(int n) {
    return std::u16string(1, PntLetters[n - 1]);
}
// For example, Numbered(u"C", 12) gives "C12"; the digits are ASCII, so widening each char gives
// the same characters.
std::u16string Numbered(const char16_t* prefix, int n) {
    std::string digits = std::to_string(n);
    return prefix + std::u16string(digits.begin(), digits.end());
}

const TVeltarfunction& PointComponent(const TPointFunction& p, int c) {
    switch (c) {
    case 1:
        return p.px;
    case 2:
        return p.Py;
    case 3:
        return p.Pr;
    default:
        return p.pV;
    }
}

// Reads the integer held by the constant code `back` places before i. PointComponent uses 2 for
// the point number and 1 for the component. The result is 0 when there is no such code, it is not
// a constant, or its value is undefined. int() truncates, so 2.9 gives 2.
int ConstantBefore(const TVeltarfunction& f, std::size_t i, std::size_t back) {
    if (i < back || !IsConstCode(f.ExecType[i - back])) return 0;
    const Tvalue& v = f.constValue(ConstSlotOf(f.ExecType[i - back]));
    return v.effective ? int(v.Value) : 0;
}

// Searches depth first for token_ through the definitions a form names. A definition already on
// the current chain is not entered again, which ends cycles without a visited set. A definition
// reached by two routes is therefore walked once per route.
class ReferenceWalk {
public:
    explicit ReferenceWalk(int token) : token_(token) {}

    // The name and the form are views: both outlive the call that holds them
    // on the path, and no text is copied per definition visited.  The path is
    // the chain of the visits on the stack: a walk allocates nothing.
    bool enter(std::u16string_view name, const TVeltarfunction& d, int owner) {
        // The visit lives in this call's frame. last_ points to it only while the definitions
        // below are walked, and is then set back to the caller's visit.
        const Visit visit{name, d.ExecType, last_};
        for (const Visit* on = last_; on; on = on->caller)
            if (on->name == visit.name && on->form == visit.form) return false;
        last_ = &visit;
        // A definition whose own form holds the token is a hit. Only when it is not a hit are the
        // names it uses followed.
        bool found = uses(d, owner) || follow(d);
        last_ = visit.caller;
        return found;
    }

private:
    // A definition on the current chain: its name and executable form, and
    // the visit it was entered from.
    struct Visit {
        std::u16string_view name;
        std::u16string_view form;
        const Visit* caller;
    };

    // For x or a parameter, uses inside loops that bind that same name do not count. For example,
    // a Sum whose variable is a does not make the form use the outer a.
    bool inForm(const std::u16string& e) const {
        const char16_t token = char16_t(token_);
        if (!IsLoopVariable(token_)) return e.find(token) != std::u16string::npos;
        return WithoutBoundLoops(e, token_).find(token) != std::u16string::npos;
    }

    // The display form is searched as well, but only when token_ is a point other than `owner`. A
    // point's own letter there is ignored.
    bool uses(const TVeltarfunction& d, int owner) const {
        if (inForm(d.ExecType)) return true;
        bool otherPoint = IsPointToken(token_) && PointNumberOfToken(token_) != owner;
        return otherPoint && d.DispType.find(char16_t(token_)) != std::u16string::npos;
    }

    // A point moving on a locus is followed into that implicit function, with the point as owner.
    // Any other point is followed into its pair expression pV.
    bool followPoint(int n) {
        const DocumentSlots& doc = Doc();
        int locus = LocusCfnOfLetter(PntLetters[n - 1]);
        if (locus > 0) return enter(Numbered(u"C", locus), doc.Cfn[locus].equation, n);
        return enter(PointName(n), doc.Pnt[n].pV, -1);
    }

    // Scans the tokens in order and stops at the first one whose definitions lead to token_. A
    // parameter is entered only when it is defined by an expression (Defmode).
    bool follow(const TVeltarfunction& d) {
        const DocumentSlots& doc = Doc();
        const std::u16string& e = d.ExecType;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const char16_t c = e[i];
            if (IsConstCode(c)) continue;
            bool found = false;
            if (IsParameterToken(c)) {
                const int slot = ParamSlotOfToken(c);
                if (doc.Prm(slot).Defmode)
                    found = enter(std::u16string(1, PrmLetters[slot + 1]), doc.Prm(slot).Defprm, -1);
            } else if (IsPointToken(c)) {
                found = followPoint(PointNumberOfToken(c));
            } else if (c == tk::PointComponent) {
                found = followComponent(d, i);
            } else if (IsGraphToken(c)) {
                const int n = c - tk::Y1 + 1;
                found = enter(Numbered(u"y", n), doc.Yfx[n].equation, -1);
            } else if (c >= tk::C1 && c <= tk::C9) {
                found = followImplicit(c - tk::C1 + 1);
            } else if (IsUserFunctionToken(c)) {
                // When the walk looks for x, y or (with ThetaMode 1) theta, user functions are not
                // entered, so those names inside their bodies do not count.
                const bool ownArgument =
                    token_ == tk::X || token_ == tk::Y || (Settings().ThetaMode == 1 && token_ == tk::Theta);
                const int slot = UsrSlotOfToken(c);
                if (!ownArgument) found = enter(UserFunctionName(slot), doc.Usr[slot], -1);
            }
            if (found) return true;
        }
        return false;
    }

    // The point number and component are the two constants pushed before PointComponent. Without a
    // point number in 1..kPntCount, the answer is true for any point token and false for every
    // other token.
    bool followComponent(const TVeltarfunction& d, std::size_t i) {
        const int n = ConstantBefore(d, i, 2), c = ConstantBefore(d, i, 1);
        if (n < 1 || n > kPntCount) return IsPointToken(token_);
        if (token_ == TokenOfPointNumber(n)) return true;
        int locus = LocusCfnOfLetter(PntLetters[n - 1]);
        if (locus > 0) return enter(Numbered(u"C", locus), Doc().Cfn[locus].equation, n);
        return enter(PointName(n), PointComponent(Doc().Pnt[n], c), -1);
    }

    // The owner is the point whose letter is this function's locus point; when several match, the
    // last one wins. When the walk looks for that very point, the locus is not entered, so a point
    // does not reach itself through its own locus.
    bool followImplicit(int n) {
        const TEquationFunction& cfn = Doc().Cfn[n];
        int owner = -1;
        for (int p = 1; p <= kPntCount; ++p)
            if (PntLetters[p - 1] == cfn.LocusPointchar) owner = p;
        if (owner > 0 && TokenOfPointNumber(owner) == token_) return false;
        return enter(Numbered(u"C", n), cfn.equation, owner);
    }

    int token_;
    const Visit* last_ = nullptr;
};

// The walk of the circular-definition check: the same definitions, with the
// entries (name + text, owner) and a length limit.
class CycleWalk {
public:
    // A repeat is itself the finding here. Reaching an entry already on the chain reports a cycle,
    // and so does a chain that already holds more than 30 entries.
    bool enter(const std::u16string& name, const TVeltarfunction& d, int owner) {
        if (path_.size() > 30) return cycle(d, owner);
        Entry entry{name + u'\u0001' + d.TextType, owner};
        if (std::find(path_.begin(), path_.end(), entry) != path_.end()) return cycle(d, owner);
        path_.push_back(entry);
        bool found = follow(d, owner);
        path_.pop_back();
        return found;
    }
    std::u16string message;

private:
    struct Entry {
        std::u16string key;
        int owner;
        bool operator==(const Entry&) const = default;
    };

    // The message is the heading, then the owner's letter when the owner is a point, then the text
    // of the definition met again. It returns true so that every enclosing follow stops at once.
    bool cycle(const TVeltarfunction& d, int owner) {
        message = std::u16string(kCircularMessage) + u"\n";
        if (owner >= 1 && owner <= kPntCount) message += PntLetters[owner - 1];
        message += u" : " + d.TextType;
        return true;
    }

    // Component 3 (Pr) is followed into the point's own expression even for a point on a locus. A
    // point's locus is not entered from within its own definitions (n == owner).
    bool followPoint(int n, int owner, int component) {
        const DocumentSlots& doc = Doc();
        int locus = LocusCfnOfLetter(PntLetters[n - 1]);
        if (component == 3) return enter(PointName(n), doc.Pnt[n].Pr, -1);
        if (locus > 0) return n == owner ? false : enter(Numbered(u"C", locus), doc.Cfn[locus].equation, n);
        return enter(PointName(n), PointComponent(doc.Pnt[n], component), -1);
    }

    bool follow(const TVeltarfunction& d, int owner) {
        const DocumentSlots& doc = Doc();
        const std::u16string& e = d.ExecType;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const char16_t c = e[i];
            if (IsConstCode(c)) continue;
            bool found = false;
            if (IsParameterToken(c)) {
                const int slot = ParamSlotOfToken(c);
                if (doc.Prm(slot).Defmode)
                    found = enter(std::u16string(1, PrmLetters[slot + 1]), doc.Prm(slot).Defprm, -1);
            } else if (IsPointToken(c)) {
                found = followPoint(PointNumberOfToken(c), owner, 0);
            } else if (c == tk::PointComponent) {
                // A component reference is followed only when its point number is a constant in
                // range. Its component selects which of the point's expressions is entered.
                const int n = ConstantBefore(d, i, 2), component = ConstantBefore(d, i, 1);
                if (n >= 1 && n <= kPntCount) found = followPoint(n, owner, component);
            } else if (IsGraphToken(c)) {
                const int n = c - tk::Y1 + 1;
                found = enter(Numbered(u"y", n), doc.Yfx[n].equation, -1);
            } else if (c >= tk::C1 && c <= tk::C9) {
                const int n = c - tk::C1 + 1;
                // An implicit function reached here keeps the current owner, unlike in
                // ReferenceWalk, where it takes its locus point as owner.
                found = enter(Numbered(u"C", n), doc.Cfn[n].equation, owner);
            } else if (IsUserFunctionToken(c)) {
                const int slot = UsrSlotOfToken(c);
                found = enter(UserFunctionName(slot), doc.Usr[slot], -1);
            }
            if (found) return true;
        }
        return false;
    }

    std::vector<Entry> path_;
};

// The message pointer is optional; it is null when the caller wants only the answer.
void Store(std::u16string* target, const std::u16string& text) {
    if (target) *target = text;
}

} // namespace

std::u16string UserFunctionName(int slot) {
    return std::u16string(TokenName(TokenOfUsrSlot(slot)));
}

// Only point letters qualify. Slots are searched from the highest down, so the highest non-empty
// slot whose locus letter matches is returned.
int LocusCfnOfLetter(char16_t letter) {
    bool point = false;
    for (int n = 0; n < kPntCount; ++n) point = point || PntLetters[n] == letter;
    if (!point) return -1;
    for (int c = kCfnCount; c >= 1; --c)
        if (!Doc().Cfn[c].equation.TextType.empty() && Doc().Cfn[c].LocusPointchar == letter) return c;
    return -1;
}

// f is the first visit of the walk and has no owner.
bool ReferencesToken(int token, const TVeltarfunction& f) {
    return ReferenceWalk(token).enter(u"", f, -1);
}

bool CheckCircular(const std::u16string& name, const TVeltarfunction& f, int owner, std::u16string* message) {
    CycleWalk walk;
    // When a cycle is found, the message is handed on only if the caller asked for one.
    if (!walk.enter(name, f, owner)) return false;
    Store(message, walk.message);
    return true;
}

// A cycle needs both directions: the locus equation uses parameter p, and p's expression uses the
// locus point. The point is the last one whose letter matches the locus letter. With no such
// point, an empty equation or a parameter not defined by an expression, there is none.
bool CheckPrmLocusCycle(int p, int c, std::u16string* message) {
    const DocumentSlots& doc = Doc();
    const Tparam& parameter = doc.Prm(p);
    const TEquationFunction& cfn = doc.Cfn[c];
    int point = -1;
    for (int n = 1; n <= kPntCount; ++n)
        if (PntLetters[n - 1] == cfn.LocusPointchar) point = n;
    if (point < 0 || cfn.equation.TextType.empty() || !parameter.Defmode) return false;
    if (!ReferencesToken(TokenOfParamSlot(p), cfn.equation) ||
        !ReferencesToken(TokenOfPointNumber(point), parameter.Defprm))
        return false;
    Store(message, std::u16string(kCircularMessage) + u"\n" + Numbered(u"C", c) + u": " + PointName(point) +
                       u": " + cfn.equation.TextType + u"\n" + std::u16string(1, PrmLetters[p + 1]) + u": " +
                       parameter.Defprm.TextType);
    return true;
}

// The first locus found in a cycle with p stops the search, and its message is the one stored.
bool CheckPrmLocusCycles(int p, std::u16string* message) {
    for (int c = 1; c <= kCfnCount; ++c)
        if (CheckPrmLocusCycle(p, c, message)) return true;
    return false;
}

// Parameters are tried from 1 to kLastPrm, and the first cycle found is reported.
bool CheckAllPrmLocusCycles(std::u16string* message) {
    for (int p = 1; p <= kLastPrm; ++p)
        if (CheckPrmLocusCycles(p, message)) return true;
    return false;
}

// The text is compiled into a fresh definition, which keeps target's visibility. It is tested
// against the restriction, then placed into `target` for the cycle checks, so that walks reaching
// that slot through the document see the new form. The old definition is always put back before
// returning.
Acceptance AcceptDefinition(TVeltarfunction& target, const std::u16string& text, int mode,
                            const std::u16string& name, int owner, bool checkLoci, Restriction restriction) {
    Acceptance a;
    a.definition.TextType = text;
    a.definition.visible = target.visible;
    a.result = CompileText(a.definition, mode, true, owner);
    if (!a.result.ok) return a;
    // A refusal keeps the compiled definition but marks the result as not ok, carrying the message
    // to show.
    auto refuse = [&](std::u16string message) {
        a.result.ok = false;
        a.result.message = std::move(message);
    };
    if (restriction == Restriction::NoXY &&
        (ReferencesToken(tk::X, a.definition) || ReferencesToken(tk::Y, a.definition)))
        refuse(u"関数式に\"x\"や\"y\"は使えません");
    else if (restriction == Restriction::NoYR &&
             (ReferencesToken(tk::Y, a.definition) ||
              a.definition.DispType.find(char16_t(tk::R)) != std::u16string::npos))
        refuse(u"関数式に\"y\"や\"r\"は使えません");
    // A restriction that refused the text ends the call before the cycle checks, so target is
    // never touched.
    if (!a.result.ok) return a;
    TVeltarfunction old = target;
    target = a.definition;
    std::u16string message;
    if (CheckCircular(name, target, owner, &message) || (checkLoci && CheckAllPrmLocusCycles(&message)))
        refuse(message);
    target = std::move(old);
    return a;
}

// Whenever list[m] uses a later list[p], the one at p is moved in front of m, and the scan goes on
// with the moved item at m. For example, [A, B] where A uses B becomes [B, A]. Entries without a
// function are never moved ahead of others.
void OrderByReferences(std::vector<Definition>& list) {
    for (std::size_t m = 0; m < list.size(); ++m)
        for (std::size_t p = m + 1; p < list.size(); ++p)
            if (list[m].function && ReferencesToken(list[p].token, *list[m].function)) {
                Definition moved = list[p];
                list.erase(list.begin() + long(p));
                list.insert(list.begin() + long(m), moved);
            }
}

} // namespace veltar
