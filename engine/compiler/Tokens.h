#pragma once
// The token alphabet of the expression language: 240 entries (name, class
// code, help text), numbered 1..240.  In token strings a token is the UTF-16
// unit whose code is its number.  The class code's first letter is the token
// class, its second letter a display group, an optional third letter a flag:
// 'T' may carry a subscript, 't' table-related, 'x' not a pure function of the
// sample position (the row evaluator marks possible breaks for it).

#include <bitset>
#include <string>
#include <string_view>

namespace veltar {

inline constexpr int kTokenCount = 240;
inline constexpr int kTokenTableSize = 1000;

struct TokenEntry {
    std::u16string name;
    std::string classCode;
    std::u16string help; // "::" separates lines
};

// Token numbers that the compiler and evaluator refer to by name.
namespace tk {
enum : char16_t {
    Space = 1,
    Comma = 2,
    ErrorWord = 3,
    IntrF = 4,
    Intgr = 5,
    Cof = 6,
    Product = 7,
    Send = 8,
    Timecount = 9,
    PeepStack = 10,
    True = 11,
    False = 12,
    CaseF = 13,
    Caseno = 14,
    Execno = 15,
    Factorial = 16,
    Degree = 17,
    DotX = 18,
    DotY = 19,
    DotR = 20,
    MousePos = 21,
    LbuttonUp = 22,
    CenterPos = 23,
    And = 24,
    Or = 25,
    GreaterEq = 26,
    LessEq = 27,
    NotEqual = 28,
    Greater = 29,
    Less = 30,
    Equal = 31,
    Plus = 32,
    Minus = 33,
    Scale = 34,
    Mul = 35,
    Div = 36,
    Power = 37,
    Mod = 38,
    SwappedPower = 39,
    Subscript = 40,
    Arg = 41,
    Det = 42,
    Rot = 43,
    Mid = 44,
    Max = 45,
    Min = 46,
    Polygon = 47,
    Case = 48,
    Len = 49,
    Path = 50,
    Solut4 = 51,
    Projz = 52,
    Proj = 53,
    Bezier = 54,
    Rgb = 55,
    Hsl = 56,
    Intr = 57,
    PerpL = 58,
    Perp = 59,
    Ccentr = 60,
    Icentr = 61,
    Hcentr = 62,
    Gcentr = 63,
    Ecentr = 64,
    Crad = 65,
    Irad = 66,
    Ptan = 67,
    NCr = 68,
    NPr = 69,
    PointComponent = 70,
    Zzzzz = 71,
    CPS = 72,
    VEC = 73,
    NORM = 74,
    Beta = 75,
    Gcd = 76,
    Lcm = 77,
    CellsP = 78,
    Cells = 79,
    CellP = 80,
    Cell = 81,
    Asin = 82,
    Acos = 83,
    Atan = 84,
    Arcsin = 85,
    Arccos = 86,
    Arctan = 87,
    Sinh = 88,
    Cosh = 89,
    Tanh = 90,
    Sin = 91,
    Cos = 92,
    Tan = 93,
    Conj = 94,
    Not = 95,
    Sqrt = 96,
    Cbrt = 97,
    Log = 98,
    Ln = 99,
    UnaryMinus = 100,
    Exp = 101,
    Abs = 102,
    Int = 103,
    Round = 104,
    Frc = 105,
    Sign = 106,
    Unit = 107,
    Rnd = 108,
    Gamma = 109,
    Stepsize = 110,
    AreaS = 111,
    Areasize = 112,
    Area = 113,
    Roll = 114,
    Pressed = 115,
    AverageC = 116,
    CountC = 117,
    SumC = 118,
    StdvC = 119,
    MaxC = 120,
    MinC = 121,
    CorrelC = 122,
    QrtlC = 123,
    Log2 = 124,
    Sum = 125,
    Solv = 126,
    Sol = 127,
    Y1 = 128,
    Y20 = 147,
    W = 148,
    Z = 149,
    X = 150,
    Y = 151,
    ParamA = 152,
    Theta = 164,
    ParamK = 165,
    Pi = 166,
    E = 167,
    R = 168,
    SZERO = 169,
    I = 170,
    J = 171,
    L = 172,
    DoublePrime = 173,
    Prime = 174,
    F1 = 175,
    F5 = 179,
    UserF = 180,
    UserG = 181,
    UserH = 182,
    PrimF1 = 183,
    PrimH = 190,
    C1 = 191,
    C9 = 199,
    PointP = 200,
    PointO = 221,
    PointX = 222,
    PointY = 223,
    LParen = 224,
    RParen = 225,
    LBracket = 226,
    RBracket = 227,
    Dot = 228,
    Colon = 229,
    Error = 230,
    Digit0 = 231,
    Digit9 = 240,
};
} // namespace tk

using TokenSet = std::bitset<kTokenTableSize>;

// The table, built once on first use; entries 241..999 are empty.
const TokenEntry& Token(int number);
std::u16string_view TokenName(int number);

// Token classes (sets over 0..999).
struct TokenClasses {
    TokenSet operands;        // 'k'
    TokenSet variadic;        // 'r'
    TokenSet postfix;         // 'm'
    TokenSet binary;          // 'a'
    TokenSet twoArg;          // 'q'
    TokenSet oneArg;          // 'n'
    TokenSet graphs;          // 'y'
    TokenSet derivativeMarks; // 'g'
    TokenSet userFunctions;   // 'f'
    TokenSet primitives;      // 'F'
    TokenSet implicits;       // 'C'
    TokenSet points;          // 'p' (P..O, X, Y)
    TokenSet brackets;        // 'c'
    TokenSet numberChars;     // 'b'
    TokenSet specialForms;    // Sum Product Intgr cof solv
    TokenSet comparisons;     // >= <= <> > < =
    TokenSet logical;         // and or
    TokenSet needsArguments;  // classes n q r f F and the special forms
    TokenSet subscriptable;   // flag 'T'
    TokenSet tableRelated;    // flag 't'
    TokenSet notPure;         // flag 'x'
    TokenSet plainDisplay;    // one-argument functions of the 'nz' group
};
const TokenClasses& Classes();

// Parameter slot of a variable token (x -> -1, y -> 0, a -> 1 .. k -> 14).
constexpr int ParamSlotOfToken(int token) {
    return token - 151;
}
constexpr int TokenOfParamSlot(int slot) {
    return slot + 151;
}
// Point number of a point token (P -> 1 .. O -> 22, X -> 23, Y -> 24).
constexpr int PointNumberOfToken(int token) {
    return token - 199;
}
constexpr int TokenOfPointNumber(int n) {
    return n + 199;
}
constexpr bool IsGraphToken(int t) {
    return t >= tk::Y1 && t <= tk::Y20;
}
constexpr bool IsUserFunctionToken(int t) {
    return t >= tk::F1 && t <= tk::UserH;
}
// The Usr slot (1..8: f g h f1..f5) of a user-function token.
int UsrSlotOfToken(int token);
int TokenOfUsrSlot(int slot);

} // namespace veltar
