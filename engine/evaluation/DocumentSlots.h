#pragma once
// The object slots of the one open drawing that the expression engine reads:
// user functions, graphs, implicit functions, points and their computed
// values, parameters, the integral interval and the table.  The document
// layer adds everything else (options, styles, figures, notes).
//
// There is one instance, reached through Doc(); ResetDocumentSlots() returns it
// to the state of a new drawing (tests use it between cases).

#include "engine/compiler/Expression.h"
#include "engine/values/Value.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltar {

inline constexpr int kUsrCount = 8;    // f g h f1..f5
inline constexpr int kYfxCount = 20;   // y1..y20
inline constexpr int kCfnCount = 9;    // C1..C9
inline constexpr int kPntCount = 22;   // P Q R S T U V A..O
inline constexpr int kFirstPrm = -1;   // x
inline constexpr int kLastPrm = 14;    // k
inline constexpr int kOriginSlot = 22; // O

// Colour values are 0xBBGGRR.
inline constexpr std::int32_t kBlue = 0xFF0000;
inline constexpr std::int32_t kWhite = 0xFFFFFF;

extern const char16_t PntLetters[25]; // "PQRSTUVABCDEFGHIJKLMNOXY"
extern const char16_t PrmLetters[17]; // "xyabcdmnpqstuv@k" for slots -1..14

struct Tparam {
    Extended Value = 1;
    Extended Delta = 0.1L;
    bool Dsum = true;
    bool variable = true;
    bool Defmode = false;
    TVeltarfunction Defprm;
    bool Calced = true;
};

struct TEquationFunction {
    TVeltarfunction equation;
    TVeltarfunction equationP;
    TVeltarfunction equationO;
    std::vector<TVeltarfunction> subequations;
    std::array<std::uint8_t, 16> andflgs{};
    char16_t LocusPointchar = u'X';
    bool AImage = false;
    std::int32_t Colorno = kBlue;
    bool Autocalc = true;
    bool visible = true;
    std::uint8_t HptnNo = 3;
    std::uint8_t BdrNo = 0;
    std::uint8_t Lstyle = 1;
    std::uint8_t Lwidth = 3;
};

// What a point slot holds (TPointFunction::kind); the values are the numbers
// project and afterimage files store.  A computed point value
// (TPointValue::kind) is one of None..VerticalLine: a curve kind's value is a
// Point, and a value that cannot be computed is None.
enum class PointKind : std::uint8_t {
    None = 0,
    Point = 1,
    Circle = 2,         // a point with a radius
    HorizontalLine = 3, // through the point's y
    VerticalLine = 4,   // through the point's x
    PolarCurve = 5,     // the curve kinds: an expression over a parameter's range
    ParametricCurve = 6,
    PointSequence = 7
};
inline constexpr int kMaxPointKind = 7;

constexpr bool IsCurveKind(PointKind kind) {
    return kind >= PointKind::PolarCurve && kind <= PointKind::PointSequence;
}

struct TPointFunction {
    PointKind kind = PointKind::None;
    TVeltarfunction pV;
    TVeltarfunction px;
    TVeltarfunction Py;
    TVeltarfunction Pr;
    std::uint8_t EquationDimension = 2;
    std::int32_t PColorNo = kBlue;
    std::int32_t RcolorNo = kBlue;
    std::int32_t DcolorNo = kWhite;
    std::uint8_t PtnNo = 3;
    std::uint8_t FigType = 0;
    bool PAImage = false;
    bool RAImage = false;
    std::uint8_t PWidth = 4;
    std::uint8_t Lwidth = 0;
    std::uint8_t RWidth = 2;
    bool canDrag = true;
    bool candragR = true;
    std::uint8_t PStyle = 0;
    std::uint8_t Lstyle = 1;
    bool visible = true;
    std::u16string Caption;
    std::uint8_t LabelPos = 3;
    char16_t prmChar = u't';
    Extended prmD = 0.1L;
    TVeltarfunction prmLowStr;
    TVeltarfunction PrmHighStr;
    bool prmsync = false;
    bool LabelAimage = false;
};

struct TPointValue {
    std::int32_t id = -1;
    PointKind kind = PointKind::None;
    Extended pxv = 0, Pyv = 0, Prv = 0;
    std::int32_t PColorNo = kWhite, RcolorNo = kWhite, DcolorNo = kWhite;
    bool PAImage = false, RAImage = false;
    std::int32_t LabelPos = 0;
    std::uint8_t PWidth = 0, Lwidth = 0, RWidth = 0;
    Tvalue prmLow = MakeReal(0);
    Tvalue prmHigh = MakeReal(1);
    std::uint8_t PStyle = 0, Lstyle = 0;
    bool LabelAimage = false;
    bool EffectiveX = false, EffectiveY = false, EffectiveR = false;
};

struct Tinterval {
    TVeltarfunction Sfunc;
    TVeltarfunction Efunc;
    Tvalue Svalue;
    Tvalue Evalue;
    std::int32_t SliceNo = 10;
    std::int32_t DFuncno = 1;
    std::int32_t SFuncno = 0;
    bool AreaQ = false;
};

struct TCell {
    bool effective = false;
    Extended Value = 0;
    std::u16string str;
};

inline constexpr int kDefaultTableRows = 201;
inline constexpr int kDefaultTableCols = 10;

// The table: rows 0..TableRows by columns 0..TableCols; row 0 and column 0 hold
// the row and column numbers.
// Cells are reached through at() only: a create() of the size the table has
// while no cell was reached for writing since the last create() has nothing
// to do, which keeps the repeated resets of loading a project cheap.
struct TGTable {
    int rows = 0;
    int cols = 0;
    std::vector<TCell> cells; // (rows + 1) * (cols + 1), row-major

    void create(int tableRows, int tableCols);
    bool inRange(int row, int col) const { return row >= 0 && row <= rows && col >= 0 && col <= cols; }
    TCell& at(int row, int col) {
        asCreated_ = false;
        return cells[std::size_t(row) * (cols + 1) + col];
    }
    const TCell& at(int row, int col) const { return cells[std::size_t(row) * (cols + 1) + col]; }

private:
    bool asCreated_ = false; // the cells are as the last create() made them
};

struct DocumentSlots {
    std::array<TVeltarfunction, kUsrCount + 1> Usr;        // 1..8
    std::array<TEquationFunction, kYfxCount + 1> Yfx;      // 1..20
    std::array<TEquationFunction, kCfnCount + 1> Cfn;      // 1..9
    std::array<TPointFunction, kPntCount + 1> Pnt;         // 1..22
    std::array<TPointValue, kPntCount + 1> PntValue;       // 1..22
    std::array<Tparam, kLastPrm - kFirstPrm + 1> PrmSlots; // -1..14, use Prm()
    Tinterval Interval;
    TGTable TableCells;
    TVeltarfunction TableFormula;
    Tvalue jValue; // current table row while a table formula is evaluated
    Tvalue lValue; // current table column

    Tparam& Prm(int slot) { return PrmSlots[slot - kFirstPrm]; }
    const Tparam& Prm(int slot) const { return PrmSlots[slot - kFirstPrm]; }
};

DocumentSlots& Doc();
// The object reset of a new drawing: empty user functions, graphs and implicit
// functions, blank points with their letters as captions, the origin O in slot
// 22, default parameters, the default interval and table.
void ResetDocumentSlots();

char16_t PointLetter(int slot);                  // 1..22 letters; 250 -> 'x', 251 -> 'y'; ' ' otherwise
int ParamSlotOfLetter(std::u16string_view text); // 1..14 or -1

} // namespace veltar
