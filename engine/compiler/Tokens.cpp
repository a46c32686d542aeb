/*
 * Builds the token table and the class sets of the expression language from one ordered list of
 * raw entries. The list is copied once into a 1000-entry table whose index is the token number,
 * leaving index 0 and 241..999 empty; Token and TokenName read from it. Classes sorts each of the
 * 240 numbers into sets by the first and third letters of its class code, then adds sets picked by
 * number. Both structures are built lazily in function-local statics, and the class pass calls
 * Table(), so the table always exists before it is read. The Usr slot functions map between
 * user-function tokens and slots 1..8.
 */
#include "engine/compiler/Tokens.h"

#include <array>
#include <vector>

namespace veltar {
namespace {

// One row of the source list, kept as plain pointers so the list can be a constexpr array;
// BuildTable copies each row into the string-owning TokenEntry.
struct RawToken {
    // Spelling the tokenizer matches; a spelling may recur (log is both 98 and 124, P both 70 and
    // 200), each copy with its own number and class code.
    const char16_t* name;
    // Two or three ASCII letters; BuildClasses reads only the first and third characters, and
    // compares the whole code with "nz".
    const char* classCode;
    const char16_t* help;
};

// Entries 1..240 in token-number order.  The order decides between names that
// share a prefix (the tokenizer takes the first entry that matches).
constexpr RawToken kRawTokens[kTokenCount] = {
    {u" ", "zs", u"区切り"},
    {u",", "zc", u"引数の区切り"},
    {u"Error", "ze", u"エラー"},
    {u"intrF", "zf", u"交点（未使用）"},
    {u"Intgr", "zi", u"Intgr(変数,下端,上端,式)::定積分（ガウス・ルジャンドル法）"},
    {u"cof", "zcx", u"cof(k,多項式)::xのk次の係数"},
    {u"Product", "zp", u"Product(変数,始め,終わり,式)::総乗"},
    {u"Send", "Ze", u"特殊形式の終わり"},
    {u"Timecount", "ki", u"Timecount::起動からの経過時間（ミリ秒）"},
    {u"PeepStack", "ki", u"PeepStack::スクリプトのスタックの先頭"},
    {u"True", "kb", u"True::真（値1）"},
    {u"False", "kb", u"False::偽（未定義）"},
    {u"caseF", "rc", u"場合分け"},
    {u"caseno", "rc", u"caseno(i,x1,x2,…)::i番目の値"},
    {u"execno", "rc", u"execno(p1,p2,…)::最初に定義される引数の番号"},
    {u"!", "mf", u"x!::階乗"},
    {u"°", "md", u"x°::度（度数法の角）"},
    {u".x", "mc", u"P.x::x成分"},
    {u".y", "mc", u"P.y::y成分"},
    {u".r", "mc", u"P.r::円の半径"},
    {u"mousePos", "ki", u"mousePos::マウスの位置"},
    {u"LbuttonUp", "ki", u"LbuttonUp::左ボタンが離されている"},
    {u"centerPos", "ki", u"centerPos::描画領域の中心"},
    {u"and", "al", u"p and q::かつ"},
    {u"or", "alx", u"p or q::または"},
    {u">=", "ac", u"a>=b::以上"},
    {u"<=", "ac", u"a<=b::以下"},
    {u"<>", "ac", u"a<>b::等しくない"},
    {u">", "ac", u"a>b::より大きい"},
    {u"<", "ac", u"a<b::より小さい"},
    {u"=", "ac", u"a=b::等しい"},
    {u"+", "aa", u"和"},
    {u"-", "aa", u"差"},
    {u"×", "am", u"a×b::スカラー倍"},
    {u"·", "am", u"a·b::積・内積"},
    {u"/", "am", u"a/b::商"},
    {u"^", "ap", u"a^b::累乗"},
    {u"mod", "am", u"a mod b::余り"},
    {u"%", "ap", u"累乗（逆順）"},
    {u"_", "ast", u"a_n::添字（表の値）"},
    {u"arg", "rgx", u"arg(P)::偏角::arg(A,B,C)::角ABC"},
    {u"det", "rg", u"det(A,B)::行列式"},
    {u"rot", "rg", u"rot(P,C,θ)::回転"},
    {u"mid", "rg", u"mid(A,B)::中点::mid(A,B,m,n)::分点"},
    {u"max", "rc", u"max(a,b,…)::最大値"},
    {u"min", "rc", u"min(a,b,…)::最小値"},
    {u"polygon", "rg", u"polygon(t,A,B,…)::多角形上の点"},
    {u"case", "rc", u"case(条件1,値1,条件2,値2,…,既定値)::場合分け"},
    {u"len", "rg", u"len(A,B)::長さ"},
    {u"path", "rg", u"path(x,A,B,…)::点を通る補間曲線"},
    {u"solut4", "rsx", u"solut4(a,b,c,d,e,k)::4次方程式のk番目の解"},
    {u"projz", "rgx", u"projz(…)::投影（奥行き）"},
    {u"proj", "rgx", u"proj(…)::投影"},
    {u"bezier", "rg", u"bezier(t,A,B,…)::ベジェ曲線上の点"},
    {u"rgb", "rk", u"rgb(r,g,b)::色"},
    {u"hsl", "rk", u"hsl(h,s,l)::色"},
    {u"intr", "rgx", u"intr(A,B,C,D)::2直線の交点"},
    {u"perpL", "rg", u"perpL(P,A,B)::垂線の長さ"},
    {u"perp", "rg", u"perp(P,A,B)::垂線の足"},
    {u"Ccentr", "rg", u"Ccentr(A,B,C)::外心"},
    {u"Icentr", "rg", u"Icentr(A,B,C)::内心"},
    {u"Hcentr", "rgx", u"Hcentr(A,B,C)::垂心"},
    {u"Gcentr", "rg", u"Gcentr(A,B,C)::重心"},
    {u"Ecentr", "rg", u"Ecentr(A,B,C)::傍心"},
    {u"Crad", "rg", u"Crad(A,B,C)::外接円の半径"},
    {u"Irad", "rg", u"Irad(A,B,C)::内接円の半径"},
    {u"Ptan", "rg", u"Ptan(P,C,r)::接点"},
    {u"nCr", "qc", u"nCr(n,r)::組合せの数"},
    {u"nPr", "qc", u"nPr(n,r)::順列の数"},
    {u"P", "qpx", u"点の成分"},
    {u"ZZZZZ", "qpx", u"（内部用）"},
    {u"CPS", "qpx", u"(a,b)::点・複素数"},
    {u"VEC", "qv", u"ベクトル"},
    {u"NORM", "qv", u"ノルム"},
    {u"Beta", "qs", u"Beta(a,b)::ベータ関数"},
    {u"gcd", "qi", u"gcd(a,b)::最大公約数"},
    {u"lcm", "qi", u"lcm(a,b)::最小公倍数"},
    {u"CellsP", "qtt", u"CellsP(行,列)::表の点"},
    {u"Cells", "qtt", u"Cells(行,列)::表の値"},
    {u"CellP", "qtt", u"CellP(n,列)::表のn番目の点"},
    {u"Cell", "qtt", u"Cell(n,列)::表のn番目の値"},
    {u"Asin", "na", u"arcsin x::逆正弦"},
    {u"Acos", "na", u"arccos x::逆余弦"},
    {u"Atan", "na", u"arctan x::逆正接"},
    {u"arcsin", "na", u"arcsin x::逆正弦"},
    {u"arccos", "na", u"arccos x::逆余弦"},
    {u"arctan", "na", u"arctan x::逆正接"},
    {u"sinh", "nh", u"sinh x::双曲線正弦"},
    {u"cosh", "nh", u"cosh x::双曲線余弦"},
    {u"tanh", "nh", u"tanh x::双曲線正接"},
    {u"sin", "ns", u"sin x::正弦::sin^2 x = (sin x)^2"},
    {u"cos", "ns", u"cos x::余弦::cos^2 x = (cos x)^2"},
    {u"tan", "ns", u"tan x::正接::tan^2 x = (tan x)^2"},
    {u"conj", "nc", u"conj z::共役複素数・x軸対称"},
    {u"not", "nf", u"not p::否定"},
    {u"Sqrt", "nr", u"Sqrt x::平方根"},
    {u"Cbrt", "nr", u"Cbrt x::立方根"},
    {u"log", "nl", u"log x::対数::log(a,x)::aを底とする対数"},
    {u"ln", "nl", u"ln x::自然対数"},
    {u"\\", "nz", u"符号の反転"},
    {u"exp", "nl", u"exp x::指数関数"},
    {u"abs", "nf", u"abs x::絶対値・長さ"},
    {u"int", "nf", u"int x::xを超えない最大の整数"},
    {u"round", "nf", u"round x::四捨五入"},
    {u"frc", "nf", u"frc x::小数部分"},
    {u"sign", "nf", u"sign x::符号・単位ベクトル"},
    {u"unit", "nf", u"unit x::単位ベクトル"},
    {u"rnd", "nf", u"rnd n::乱数"},
    {u"Gamma", "nf", u"Gamma x::ガンマ関数"},
    {u"stepsize", "nfx", u"stepsize(a)::パラメータの刻み幅"},
    {u"areaS", "rg", u"areaS(A,B,C,…)::多角形の面積"},
    {u"areasize", "nfx", u"areasize(n)::描画領域の大きさ"},
    {u"area", "nfx", u"area(n)::描画領域の端"},
    {u"roll", "nf", u"roll t::(cos t, sin t)"},
    {u"Pressed", "nfx", u"Pressed(k)::キーが押されている"},
    {u"AverageC", "ntt", u"AverageC(列)::列の平均"},
    {u"CountC", "ntt", u"CountC(列)::列のデータ数"},
    {u"SumC", "ntt", u"SumC(列)::列の合計"},
    {u"StdvC", "ntt", u"StdvC(列)::列の標準偏差"},
    {u"MaxC", "ntt", u"MaxC(列)::列の最大値"},
    {u"MinC", "ntt", u"MinC(列)::列の最小値"},
    {u"CorrelC", "qtt", u"CorrelC(列1,列2)::相関係数"},
    {u"QrtlC", "qtt", u"QrtlC(列,q)::四分位数"},
    {u"log", "ql", u"log(a,x)::aを底とする対数"},
    {u"Sum", "zs", u"Sum(変数,始め,終わり,式)::総和"},
    {u"solv", "zsx", u"solv(方程式,k)::k番目の解"},
    {u"sol", "zsx", u"sol(方程式,k)::k番目の解"},
    {u"y1", "yy", u"グラフy1"},
    {u"y2", "yy", u"グラフy2"},
    {u"y3", "yy", u"グラフy3"},
    {u"y4", "yy", u"グラフy4"},
    {u"y5", "yy", u"グラフy5"},
    {u"y6", "yy", u"グラフy6"},
    {u"y7", "yy", u"グラフy7"},
    {u"y8", "yy", u"グラフy8"},
    {u"y9", "yy", u"グラフy9"},
    {u"y10", "yy", u"グラフy10"},
    {u"y11", "yy", u"グラフy11"},
    {u"y12", "yy", u"グラフy12"},
    {u"y13", "yy", u"グラフy13"},
    {u"y14", "yy", u"グラフy14"},
    {u"y15", "yy", u"グラフy15"},
    {u"y16", "yy", u"グラフy16"},
    {u"y17", "yy", u"グラフy17"},
    {u"y18", "yy", u"グラフy18"},
    {u"y19", "yy", u"グラフy19"},
    {u"y20", "yy", u"グラフy20"},
    {u"w", "kv", u"変数w"},
    {u"z", "kv", u"変数z"},
    {u"x", "kv", u"変数x"},
    {u"y", "kv", u"変数y"},
    {u"a", "kpT", u"パラメータa"},
    {u"b", "kpT", u"パラメータb"},
    {u"c", "kpT", u"パラメータc"},
    {u"d", "kpT", u"パラメータd"},
    {u"m", "kp", u"パラメータm"},
    {u"n", "kp", u"パラメータn"},
    {u"p", "kpT", u"パラメータp"},
    {u"q", "kpT", u"パラメータq"},
    {u"s", "kpT", u"パラメータs"},
    {u"t", "kpT", u"パラメータt"},
    {u"u", "kpT", u"パラメータu"},
    {u"v", "kpT", u"パラメータv"},
    {u"@", "kp", u"パラメータθ"},
    {u"k", "kp", u"パラメータk"},
    {u"Pi", "kc", u"円周率π"},
    {u"e", "kcT", u"自然対数の底e"},
    {u"r", "kvT", u"原点からの距離r"},
    {u"SZERO", "kz", u"（内部用）"},
    {u"i", "kc", u"虚数単位i"},
    {u"j", "kj", u"表の行番号"},
    {u"l", "kj", u"表の列番号"},
    {u"''", "ggx", u"f''(x)::第2次導関数"},
    {u"'", "ggx", u"f'(x)::導関数"},
    {u"f1", "ff", u"ユーザー関数f1"},
    {u"f2", "ff", u"ユーザー関数f2"},
    {u"f3", "ff", u"ユーザー関数f3"},
    {u"f4", "ff", u"ユーザー関数f4"},
    {u"f5", "ff", u"ユーザー関数f5"},
    {u"f", "ff", u"ユーザー関数f"},
    {u"g", "ff", u"ユーザー関数g"},
    {u"h", "ff", u"ユーザー関数h"},
    {u"F1", "FF", u"f1の原始関数"},
    {u"F2", "FF", u"f2の原始関数"},
    {u"F3", "FF", u"f3の原始関数"},
    {u"F4", "FF", u"f4の原始関数"},
    {u"F5", "FF", u"f5の原始関数"},
    {u"F", "FF", u"fの原始関数"},
    {u"G", "FF", u"gの原始関数"},
    {u"H", "FF", u"hの原始関数"},
    {u"C1", "CC", u"陰関数C1"},
    {u"C2", "CC", u"陰関数C2"},
    {u"C3", "CC", u"陰関数C3"},
    {u"C4", "CC", u"陰関数C4"},
    {u"C5", "CC", u"陰関数C5"},
    {u"C6", "CC", u"陰関数C6"},
    {u"C7", "CC", u"陰関数C7"},
    {u"C8", "CC", u"陰関数C8"},
    {u"C9", "CC", u"陰関数C9"},
    {u"P", "ppT", u"点P"},
    {u"Q", "ppT", u"点Q"},
    {u"R", "pp", u"点R"},
    {u"S", "pp", u"点S"},
    {u"T", "pp", u"点T"},
    {u"U", "pp", u"点U"},
    {u"V", "pp", u"点V"},
    {u"A", "ppT", u"点A"},
    {u"B", "ppT", u"点B"},
    {u"C", "ppT", u"点C"},
    {u"D", "pp", u"点D"},
    {u"E", "pp", u"点E"},
    {u"F", "pp", u"点F"},
    {u"G", "pp", u"点G"},
    {u"H", "pp", u"点H"},
    {u"I", "pp", u"点I"},
    {u"J", "pp", u"点J"},
    {u"K", "pp", u"点K"},
    {u"L", "pp", u"点L"},
    {u"M", "pp", u"点M"},
    {u"N", "pp", u"点N"},
    {u"O", "pp", u"原点O"},
    {u"X", "pp", u"点(x,y)"},
    {u"Y", "pp", u"点(z,w)"},
    {u"(", "cc", u"括弧"},
    {u")", "cc", u"括弧"},
    {u"[", "cc", u"絶対値・長さ"},
    {u"]", "cc", u"絶対値・長さ"},
    {u".", "bn", u"小数点"},
    {u":", "zc", u"区切り"},
    {u"error", "!e", u"認識できない文字"},
    {u"0", "bn", u"数字"},
    {u"1", "bn", u"数字"},
    {u"2", "bn", u"数字"},
    {u"3", "bn", u"数字"},
    {u"4", "bn", u"数字"},
    {u"5", "bn", u"数字"},
    {u"6", "bn", u"数字"},
    {u"7", "bn", u"数字"},
    {u"8", "bn", u"数字"},
    {u"9", "bn", u"数字"},
};

std::vector<TokenEntry> BuildTable() {
    // Sized kTokenTableSize (1000) so any number below 1000 can be looked up directly;
    // default-constructed entries have an empty name, class code and help text.
    std::vector<TokenEntry> table(kTokenTableSize);
    // Shifted by one because numbering starts at 1: kRawTokens[0], the space, becomes token 1
    // (tk::Space) and kRawTokens[239], "9", becomes token 240 (tk::Digit9); slot 0 stays empty.
    for (int i = 0; i < kTokenCount; ++i)
        table[i + 1] = {kRawTokens[i].name, kRawTokens[i].classCode, kRawTokens[i].help};
    return table;
}

const std::vector<TokenEntry>& Table() {
    // Built on the first call and kept for the program's life, so references and views into it
    // stay valid; C++ runs this initialization once, even when first calls are concurrent.
    static const std::vector<TokenEntry> table = BuildTable();
    return table;
}

// Sorts tokens 1..240 into the class sets; it reads Table(), which builds the table first if
// needed.
TokenClasses BuildClasses() {
    TokenClasses c;
    for (int t = 1; t <= kTokenCount; ++t) {
        const std::string& code = Table()[t].classCode;
        // Each shown class code is nonempty, so code[0] exists. Letters with no case here ('z',
        // 'Z', '!') put the token in no class set; the special forms, whose codes start with 'z',
        // are added by number below.
        switch (code[0]) {
        case 'k':
            c.operands.set(t);
            break;
        case 'r':
            c.variadic.set(t);
            break;
        case 'm':
            c.postfix.set(t);
            break;
        case 'a':
            c.binary.set(t);
            break;
        case 'q':
            c.twoArg.set(t);
            break;
        case 'n':
            c.oneArg.set(t);
            break;
        case 'y':
            c.graphs.set(t);
            break;
        case 'g':
            c.derivativeMarks.set(t);
            break;
        case 'f':
            c.userFunctions.set(t);
            break;
        case 'F':
            c.primitives.set(t);
            break;
        case 'C':
            c.implicits.set(t);
            break;
        case 'p':
            c.points.set(t);
            break;
        case 'c':
            c.brackets.set(t);
            break;
        case 'b':
            c.numberChars.set(t);
            break;
        default:
            break;
        }
        // The third letter is a flag independent of the class: "kpT" (parameter a) lands in
        // operands and subscriptable, "rgx" (arg) in variadic and notPure, and "qtt" (Cells) in
        // twoArg and tableRelated. Two-letter codes carry no flag.
        if (code.size() > 2 && code[2] == 'T') c.subscriptable.set(t);
        if (code.size() > 2 && code[2] == 't') c.tableRelated.set(t);
        if (code.size() > 2 && code[2] == 'x') c.notPure.set(t);
        // Only an exact "nz" matches, which in the list is the backslash entry, token 100
        // (tk::UnaryMinus).
        if (code == "nz") c.plainDisplay.set(t);
    }
    // Sum, Product, Intgr, cof and solv have class codes starting with 'z', so they join a class
    // set only here.
    for (int t : {tk::Sum, tk::Product, tk::Intgr, tk::Cof, tk::Solv}) c.specialForms.set(t);
    // Relies on the comparison tokens being consecutive: 26..31 covers >=, <=, <>, >, <, =, and it
    // would take in any token later placed between them.
    for (int t = tk::GreaterEq; t <= tk::Equal; ++t) c.comparisons.set(t);
    c.logical.set(tk::And);
    c.logical.set(tk::Or);
    // Must come after every member set is filled; computed earlier, it would miss those classes.
    c.needsArguments = c.oneArg | c.twoArg | c.variadic | c.userFunctions | c.primitives | c.specialForms;
    return c;
}

} // namespace

const TokenEntry& Token(int number) {
    static const TokenEntry none;
    // Numbers outside 0..999 get this static empty entry instead of an index past the table; 0 and
    // 241..999 reach the table's own empty entries, so callers see an empty name either way.
    if (number < 0 || number >= kTokenTableSize) return none;
    return Table()[number];
}

std::u16string_view TokenName(int number) {
    // The view refers to a string in a static entry, so it stays valid for the program's life.
    return Token(number).name;
}

const TokenClasses& Classes() {
    // Built once on first use, after Table(), and shared by every caller; the sets never change
    // afterwards.
    static const TokenClasses classes = BuildClasses();
    return classes;
}

int UsrSlotOfToken(int token) {
    // Maps f, g, h (180..182) to slots 1..3; for example, g, token 181, gives 181 - 180 + 1 = 2.
    if (token >= tk::UserF && token <= tk::UserH) return token - tk::UserF + 1;
    // Maps f1..f5 (175..179) to slots 4..8; for example, f3, token 177, gives 177 - 175 + 4 = 6.
    // Any other token, including the primitives F1..H, gives 0.
    if (token >= tk::F1 && token <= tk::F5) return token - tk::F1 + 4;
    return 0;
}

int TokenOfUsrSlot(int slot) {
    // Inverse of UsrSlotOfToken: slot 2 gives 180 + 2 - 1 = 181 (g).
    if (slot >= 1 && slot <= 3) return tk::UserF + slot - 1;
    // Slot 6 gives 175 + 6 - 4 = 177 (f3); slots outside 1..8 give 0, whose table entry is empty.
    if (slot >= 4 && slot <= 8) return tk::F1 + slot - 4;
    return 0;
}

} // namespace veltar
