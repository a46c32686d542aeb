/*
 * Builds the fixed template groups once and derives each entry's inserted text from its caption.
 * Captions made with Made pass through TemplateCaption, which turns each "*" into a "<label>".
 * InsertedText then reduces a caption by regular-expression steps to the bare statement skeleton.
 */
#include "ui/note/ScriptTemplates.h"

#include <QRegularExpression>

namespace veltar {

namespace {

// The list separator of every number text the program writes and reads.
constexpr char16_t kListChar = u',';

// Labels are used in the order of the "*" in the pattern; these entries never open the calculator.
ScriptTemplate Made(const char16_t* pattern, std::initializer_list<const char16_t*> labels,
                    const QString& submenu = {}) {
    QStringList names;
    for (const char16_t* label : labels) names << QString::fromUtf16(label);
    return {TemplateCaption(QString::fromUtf16(pattern), names), submenu, false};
}

ScriptTemplate Fixed(const char16_t* caption, const QString& submenu = {}) {
    return {QString::fromUtf16(caption), submenu, false};
}

std::vector<ScriptTemplateGroup> BuildGroups() {
    const QString axes = QStringLiteral("目盛/軸表示");
    // Each of these deduces to an initializer_list of label pointers, reused by several entries
    // below.
    const auto figure = {u"図形名"};
    const auto figureColour = {u"図形名", u"色"};
    const auto column = {u"列"};
    const auto play = {u"パラメータ", u"開始時", u"終了時", u"式"};
    return {
        {QStringLiteral("代入文"),
         {Made(u"* := *", {u"要素", u"式"}), Made(u"Inc(*,*)", {u"要素", u"式"}),
          Made(u"Dec(*,*)", {u"要素", u"式"}), Made(u"SetStepSize(*,*)", {u"パラメータ", u"式"})}},
        {QStringLiteral("条件文"),
         {Fixed(u"If then"), Fixed(u"If then / endif"), Fixed(u"If then else"),
          Fixed(u"If then / else / endif")}},
        {QStringLiteral("繰り返し"), {Fixed(u"For / next"), Fixed(u"While / wend")}},
        {QStringLiteral("計算と描画"),
         {Fixed(u"Draw"), Fixed(u"OverDraw"), Fixed(u"Calc"), Fixed(u"Refresh"), Fixed(u"RefreshSticker")}},
        {QStringLiteral("残像"),
         {Fixed(u"ClrAImg"), Fixed(u"ClrAImgData"), Made(u"ClrAImg(*)", figure),
          Made(u"ClrAImgData(*)", figure), Fixed(u"SetAImg"), Fixed(u"AImgOn"), Fixed(u"AImgOff")}},
        {QStringLiteral("表示と色"),
         {Made(u"ShowObj(*)", figure), Made(u"HideObj(*)", figure), Made(u"ShowToggleObj(*)", figure),
          Made(u"SetColor(*,*)", figureColour), Made(u"SetLineColor(*,*)", figureColour),
          Made(u"SetInsideColor(*,*)", figureColour), Fixed(u"ShowAxes", axes), Fixed(u"HideAxes", axes),
          Fixed(u"ShowToggleAxes", axes), Fixed(u"ShowMesh", axes), Fixed(u"HideMesh", axes),
          Fixed(u"ShowtoggleMesh", axes)}},
        {QStringLiteral("実行"),
         {Made(u"on * change", {u"要素"}), Fixed(u"OnMouseUp"),
          Made(u"Call(*,*,*,*,*)", {u"サブスクリプト名", u"引数", u"引数", u"引数", u"引数"}),
          Made(u"Settime(*) / wait", {u"ミリ秒"}), Made(u"Wait(*)", {u"ミリ秒"}), Fixed(u"Pause"),
          Made(u"Pause(*)", {u"メッセージ"}), Fixed(u"End")}},
        {QStringLiteral("音"),
         {Made(u"Play(*,*,*,*)", play), Made(u"PlayAfter(*,*,*,*)", play), Made(u"PlaySync(*,*,*,*)", play),
          Fixed(u"Play"), Made(u"SetSampleRate(*)", {u"サンプリングレート"})}},
        {QStringLiteral("テーブル"),
         {Fixed(u"ClrAllCells"), Made(u"Cell(*,*) := *", {u"行", u"列", u"式"}),
          Made(u"CellP(*,*) := *", {u"行", u"列", u"式"}), Made(u"ClrColumn(*)", column),
          Made(u"TrimColumn(*)", column), Made(u"SortColumn(*)", column), Made(u"SortDesColumn(*)", column),
          Made(u"ClrCells(*,*,*,*)", {u"行1", u"列1", u"行2", u"列2"}),
          Made(u"TrimColumns(*,*)", {u"列", u"列"})}},
        {QStringLiteral("領域 他"),
         {Made(u"// *", {u"注釈文"}), Fixed(u"HideScript"),
          Made(u"SetArea(*,*,*,*)", {u"左", u"上", u"右", u"下"}),
          Made(u"SetAreaSize(*,*)", {u"幅", u"高さ"}),
          Made(u"SetCenterpos(*,*)", {u"中央の座標-X", u"中央の座標-Y"}), Made(u"Zoom(*)", {u"倍率"})}},
        {QStringLiteral("関数"),
         {{QStringLiteral("[関数電卓]"), {}, true},
          Made(u"stepsize(*)", {u"パラメータ"}),
          Made(u"area(*)", {u"0,1,2,3"}),
          Made(u"areasize(*)", {u"0,1"}),
          Made(u"rgb(*,*,*)", {u"Red", u"Green", u"Blue"}),
          Made(u"hsl(*,*,*)", {u"色相", u"彩度", u"明度"}),
          Made(u"rnd(*)", {u"整数"}),
          Made(u"Pressed(*)", {u"仮想キーコード"}),
          Fixed(u"mousePos : マウスの位置 (点)"),
          Fixed(u"LbuttonUp : 左ボタンが離された (1 または 0)"),
          Fixed(u"centerPos : 表示領域の中心 (点)")}},
    };
}

} // namespace

// Example: "Inc(*,*)" with labels 要素 and 式 gives "Inc(<要素>,<式>)". A "*" with no label left gives
// "<>", because value returns an empty string past the end.
QString TemplateCaption(const QString& pattern, const QStringList& labels) {
    QString caption;
    qsizetype next = 0;
    for (const QChar ch : pattern) {
        if (ch == u'*')
            caption += u'<' + labels.value(next++) + u'>';
        else
            caption += ch == u',' ? QChar(kListChar) : ch;
    }
    return caption;
}

// Built on the first call only; the returned reference stays valid for the rest of the program.
const std::vector<ScriptTemplateGroup>& ScriptTemplateGroups() {
    static const std::vector<ScriptTemplateGroup> groups = BuildGroups();
    return groups;
}

QString InsertedText(const QString& caption) {
    QString text = caption;
    text.remove(u'&');
    // Runs before the placeholder step. "mousePos : マウスの位置 (点)" becomes "mousePos ", while ":=" in
    // "* := *" is kept.
    static const QRegularExpression description(QStringLiteral(":(?!=).*$"));
    text.remove(description);
    static const QRegularExpression placeholder(QStringLiteral("<[^<>]*>"));
    // Placeholders become one blank, and the run collapse follows, so "<要素> := <式>" becomes "  :=
    // " and then " := ".
    text.replace(placeholder, QStringLiteral(" "));
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    text.replace(blanks, QStringLiteral(" "));
    // Blanks are already collapsed, so the optional blank removes the single one after "/".
    // "Settime( ) / wait" becomes "Settime( ) \n\nwait", and the "//" of "// " stays.
    static const QRegularExpression slash(QStringLiteral("(?<!/)/(?!/) ?"));
    text.replace(slash, QStringLiteral("\n\n"));
    if (text.startsWith(QStringLiteral("For")))
        text.insert(3, QStringLiteral("   :=   to    step"));
    else if (text.startsWith(QStringLiteral("If"))) {
        text.insert(2, u' ');
        const qsizetype then = text.indexOf(QStringLiteral("then"));
        // Example: "If then" becomes "If  then" after the first insert, "then" is then found at 4,
        // and a blank goes in at 8.
        if (then >= 0) text.insert(then + 4, u' ');
    }
    return text;
}

} // namespace veltar
