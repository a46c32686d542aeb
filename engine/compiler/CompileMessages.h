#pragma once
// The compiler's messages, exactly as the user sees them.

namespace veltar::msg {

inline constexpr char16_t Incomplete[] = u"入力が完了していません";
inline constexpr char16_t MissingReference[] = u"参照先の関数がありません";
inline constexpr char16_t TooManyConstants[] = u"定数が多すぎます";
inline constexpr char16_t BadStart[] = u"式の最初が適切ではありません";
inline constexpr char16_t BadEnd[] = u"式の最後が適切ではありません";
inline constexpr char16_t CloseMissing[] = u"\")\"が足りません";
inline constexpr char16_t TooManyClose[] = u"\")\"が多すぎます";
inline constexpr char16_t BracketsCrossed[] = u"\"(\"と\")\"が対応していません";
inline constexpr char16_t BinaryMisplaced[] = u"二項演算子が不正な位置にあります";
inline constexpr char16_t PostfixMisplaced[] = u"右関数が不正な位置にあります";
inline constexpr char16_t NumberMisplaced[] = u"数値が不正な位置にあります";
inline constexpr char16_t NumberTooLong[] = u"数値が長すぎます．(20字以内に)";
inline constexpr char16_t DecimalPointMisplaced[] = u"小数点が不正な位置にあります";
inline constexpr char16_t BadStepsize[] = u"\"stepsize\"のパラメータが正しくありません";
inline constexpr char16_t BadParameterSuffix[] = u"のパラメータが正しくありません";
inline constexpr char16_t SubscriptInfix[] = u"\"_\"(subfix)' ";
inline constexpr char16_t TooManyArguments[] = u"関数もしくは演算子の引数が多すぎます";
inline constexpr char16_t TooFewArguments[] = u"関数もしくは演算子の引数が足りません";
// This program's own safety bound: an expression whose evaluation would need
// more stack than the evaluator provides is refused instead of overrunning it.
inline constexpr char16_t TooDeep[] = u"式が複雑すぎます";

} // namespace veltar::msg
