/*
 * Builds a modal four-tab editor over an OptionValues copy, which the constructor loads from
 * CurrentOptionValues(controller.plane()). Each page builder creates combo boxes, check boxes and
 * spin boxes through choice, check and number. Each control starts from one field of values_, and
 * its lambda writes the new state back into that same field, so values_ is the only state the
 * pages share. Nothing reaches the controller until accept hands the whole copy to
 * CommitOptionValues; rejecting leaves values_ to be destroyed with the dialog.
 */
#include "ui/options/OptionsDialog.h"

#include "document/ReadLimits.h"
#include "ui/controller/DocumentController.h"
#include "ui/options/AxisPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace veltar {

namespace {

// Wraps a finished form in a parentless widget; the tab widget takes ownership when addTab
// receives it.
QWidget* Page(QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

} // namespace

// values_ is filled in the initialiser list, before the page builders below run, because every
// control reads its starting state from values_ and its lambda keeps a reference into it.
OptionsDialog::OptionsDialog(DocumentController& controller, QWidget* parent)
    : QDialog(parent), controller_(controller), values_(CurrentOptionValues(controller.plane())) {
    setWindowTitle(QStringLiteral("オプション"));
    auto* tabs = new QTabWidget;
    tabs->addTab(computationPage(), QStringLiteral("計算"));
    tabs->addTab(drawingPage(), QStringLiteral("描画"));
    tabs->addTab(afterimagePage(), QStringLiteral("残像"));
    tabs->addTab(axesPage(), QStringLiteral("軸と目盛"));
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("O K"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    // The default button, so Enter in the dialog accepts and commits.
    ok->setDefault(true);
    // Routed to the overridden accept so the commit runs before the dialog closes; rejection goes
    // straight to QDialog::reject and leaves the document untouched.
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

// Adds a captioned combo box to form. `current` is an item index, so callers convert stored values
// first, and `store` receives the newly chosen index on every change. Icons go only to indices
// present in both lists, and the icon size is the first picture's first available size, or an
// empty QSize if it reports none.
QComboBox* OptionsDialog::choice(QFormLayout* form, const QString& caption, const QStringList& items,
                                 int current, std::function<void(int)> store, const QList<QIcon>& pictures) {
    auto* list = new QComboBox;
    list->addItems(items);
    for (int item = 0; item < pictures.size() && item < items.size(); ++item)
        list->setItemIcon(item, pictures[item]);
    if (!pictures.isEmpty()) list->setIconSize(pictures.first().availableSizes().value(0));
    // Set before the connection below, so seeding the initial index does not call store; check and
    // number follow the same order.
    list->setCurrentIndex(current);
    list->setAccessibleName(caption);
    // `this` is the context object, so the connection is dropped together with the dialog.
    connect(list, &QComboBox::currentIndexChanged, this, std::move(store));
    form->addRow(caption, list);
    return list;
}

// Unlike choice and number, returns the box without placing it, so callers can put it in a form
// row, an axis group or the symbols row. The accessible name is trimmed because some captions,
// such as "° " and "i ", end in a space.
QCheckBox* OptionsDialog::check(const QString& caption, bool current, std::function<void(bool)> store) {
    auto* box = new QCheckBox(caption);
    box->setChecked(current);
    box->setAccessibleName(caption.trimmed());
    connect(box, &QCheckBox::toggled, this, std::move(store));
    return box;
}

// Adds a captioned spin box. The range is set before the value, so `current` is clamped to [low,
// high] and not to QSpinBox's default 0–99.
QSpinBox* OptionsDialog::number(QFormLayout* form, const QString& caption, int low, int high, int current,
                                std::function<void(int)> store) {
    auto* spin = new QSpinBox;
    spin->setRange(low, high);
    spin->setValue(current);
    spin->setAccessibleName(caption);
    connect(spin, &QSpinBox::valueChanged, this, std::move(store));
    form->addRow(caption, spin);
    return spin;
}

QWidget* OptionsDialog::computationPage() {
    EngineSettings& e = values_.engine;
    DocumentOptions& o = values_.options;
    auto* form = new QFormLayout;
    // Angle, log and θ settings are stored 1-based while items count from 0: AngleMode 2 selects
    // item 1 (度), and picking item 0 stores 1.
    choice(form, QStringLiteral("角の単位"), {QStringLiteral("ラジアン"), QStringLiteral("度")},
           e.AngleMode == 2, [&e](int item) { e.AngleMode = std::uint8_t(item + 1); });
    choice(form, QStringLiteral("角の範囲"), {QStringLiteral("0 ～ 2π"), QStringLiteral("-π ～ π")},
           e.AngleArea == 2, [&e](int item) { e.AngleArea = std::uint8_t(item + 1); });
    choice(form, QStringLiteral("log"), {QStringLiteral("常用対数"), QStringLiteral("自然対数")},
           e.LogMode == 2, [&e](int item) { e.LogMode = std::uint8_t(item + 1); });
    // Unlike the rows above, which test for exactly 2, any value other than 1 shows the second
    // item; a stored 0 selects パラメータ.
    choice(form, QStringLiteral("θ"), {QStringLiteral("極座標の偏角"), QStringLiteral("パラメータ")},
           e.ThetaMode != 1, [&e](int item) { e.ThetaMode = std::uint8_t(item + 1); });
    // CircleMode belongs to the document options rather than the engine settings, but it uses the
    // same 1-based encoding.
    choice(form, QStringLiteral("負の半径"), {QStringLiteral("使える"), QStringLiteral("使えない")},
           o.CircleMode == 2, [&o](int item) { o.CircleMode = std::uint8_t(item + 1); });
    form->addRow(check(QStringLiteral("ベクトルを複素数として扱う"), e.ComplexMode,
                       [&e](bool on) { e.ComplexMode = on; }));
    form->addRow(check(QStringLiteral("負の数の平方根を虚数にする"), e.AllowSqrtN,
                       [&e](bool on) { e.AllowSqrtN = on; }));
    return Page(form);
}

QWidget* OptionsDialog::drawingPage() {
    DocumentOptions& o = values_.options;
    auto* form = new QFormLayout;
    // DrawMode is clamped to 1..3 before shifting to an index, so a stored 0 shows item 0 (自動) and
    // a stored 7 shows item 2.
    choice(form, QStringLiteral("グラフの描き方"),
           {QStringLiteral("自動"), QStringLiteral("線で結ぶ"), QStringLiteral("プロット")},
           std::clamp(int(o.DrawMode), 1, 3) - 1, [&o](int item) { o.DrawMode = GraphDrawMode(item + 1); });
    // Stored scan widths are translated to and from list positions by ScanWidthItem and
    // ScanWidthOfItem rather than by arithmetic.
    choice(form, QStringLiteral("計算密度"),
           {QStringLiteral("1/1"), QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("1/8")},
           ScanWidthItem(o.ScanWidth), [&o](int item) { o.ScanWidth = std::uint8_t(ScanWidthOfItem(item)); });
    // Cap style is stored 0-based, with the index equal to the value, so 1 selects 平ら.
    choice(form, QStringLiteral("線の端"), {QStringLiteral("丸"), QStringLiteral("平ら")}, o.CapStyle == 1,
           [&o](int item) { o.CapStyle = std::uint8_t(item); });
    // An out-of-range stored size is shown clamped to kMinArcSize..kMaxArcSize, but values_ keeps
    // the stored number until the spin box is changed.
    number(form, QStringLiteral("角の印の半径"), kMinArcSize, kMaxArcSize, o.ArcSize,
           [&o](int value) { o.ArcSize = value; });
    form->addRow(check(QStringLiteral("連結図形は端点が表示されているときだけ表示"), o.ShowSync,
                       [&o](bool on) { o.ShowSync = on; }));
    form->addRow(check(QStringLiteral("ドラッグできる図形を強調表示"), o.DraggableView,
                       [&o](bool on) { o.DraggableView = on; }));
    form->addRow(check(QStringLiteral("目盛りを画素に合わせる"), o.AreaRectify,
                       [&o](bool on) { o.AreaRectify = on; }));
    form->addRow(check(QStringLiteral("ウィンドウの大きさに合わせてグラフを伸縮"), o.AreaFixed,
                       [&o](bool on) { o.AreaFixed = on; }));
    form->addRow(check(QStringLiteral("ファイルを開くとき描画領域の大きさも復元"), o.AreaSizeByFile,
                       [&o](bool on) { o.AreaSizeByFile = on; }));
    form->addRow(check(QStringLiteral("点の入力をベクトル表示で始める"), o.VectorOn,
                       [&o](bool on) { o.VectorOn = on; }));
    form->addRow(
        check(QStringLiteral("削除の前に確認する"), o.ShowProperty, [&o](bool on) { o.ShowProperty = on; }));
    return Page(form);
}

QWidget* OptionsDialog::afterimagePage() {
    DocumentOptions& o = values_.options;
    auto* form = new QFormLayout;
    form->addRow(check(QStringLiteral("残像を記録する"), o.CanAImg, [&o](bool on) { o.CanAImg = on; }));
    form->addRow(
        check(QStringLiteral("領域の内部も残像にする"), o.AimgOfArea, [&o](bool on) { o.AimgOfArea = on; }));
    form->addRow(check(QStringLiteral("ドラッグ中は残像を残さない"), o.AimgOnMouseup,
                       [&o](bool on) { o.AimgOnMouseup = on; }));
    // Stored 0-based and clamped to the four items, so 9 shows as 薄い.
    choice(form, QStringLiteral("残像の濃さ"),
           {QStringLiteral("濃い"), QStringLiteral("やや濃い"), QStringLiteral("やや薄い"),
            QStringLiteral("薄い")},
           std::clamp(int(o.AfterImageColorNo), 0, 3),
           [&o](int item) { o.AfterImageColorNo = std::uint8_t(item); });
    number(form, QStringLiteral("残像の最大数"), 1, kMaxAfterimages, o.NumberOfAimg,
           [&o](int value) { o.NumberOfAimg = value; });
    form->addRow(new QLabel(QStringLiteral("最大数の変更は次の残像消去から有効です。")));
    return Page(form);
}

// Builds one row of five check boxes for an axis. `parts` must be values_.x or values_.y: the
// lambdas keep the reference and write through it on every toggle.
QWidget* OptionsDialog::axisPartsBox(const QString& title, AxisParts& parts) {
    auto* box = new QGroupBox(title);
    box->setAccessibleName(title);
    auto* row = new QHBoxLayout(box);
    row->addWidget(
        check(QStringLiteral("軸"), parts.AxesVisible, [&parts](bool on) { parts.AxesVisible = on; }));
    row->addWidget(check(QStringLiteral("目盛"), parts.ScaleGuideVisible,
                         [&parts](bool on) { parts.ScaleGuideVisible = on; }));
    row->addWidget(check(QStringLiteral("目盛文字"), parts.SvalueVisible,
                         [&parts](bool on) { parts.SvalueVisible = on; }));
    row->addWidget(
        check(QStringLiteral("格子線"), parts.ScaleVisible, [&parts](bool on) { parts.ScaleVisible = on; }));
    row->addWidget(check(QStringLiteral("格子補助線"), parts.Scalesubvisible,
                         [&parts](bool on) { parts.Scalesubvisible = on; }));
    return box;
}

QWidget* OptionsDialog::axesPage() {
    DocumentOptions& o = values_.options;
    PlaneState& p = values_.plane;
    auto* form = new QFormLayout;
    // The grid style goes through MeshTypeItem and PsmeshOfItem and is written to the plane state,
    // not to the document options.
    choice(
        form, QStringLiteral("格子"),
        {QStringLiteral("実線"), QStringLiteral("濃実線"), QStringLiteral("点線"), QStringLiteral("格子点")},
        MeshTypeItem(p.psmesh), [&p](int item) { p.psmesh = std::uint8_t(PsmeshOfItem(item)); });
    // AxisType is 0-based: 1 selects 極座標.
    choice(form, QStringLiteral("座標"), {QStringLiteral("直交座標"), QStringLiteral("極座標")},
           o.AxisType == 1, [&o](int item) { o.AxisType = std::uint8_t(item); });
    choice(form, QStringLiteral("数値の位置"),
           {QStringLiteral("自動"), QStringLiteral("格子線上"), QStringLiteral("線を避ける")},
           std::clamp(int(p.Letterposition), 0, 2),
           [&p](int item) { p.Letterposition = std::uint8_t(item); });
    // LetterFrac serves directly as the index (true is 1), and choosing item 1 stores true.
    choice(form, QStringLiteral("数値の形"), {QStringLiteral("小数"), QStringLiteral("分数")}, p.LetterFrac,
           [&p](int item) { p.LetterFrac = item == 1; });
    // One list covers two stored fields. The index is derived from both AxisStyle and FAxisWidth,
    // and a choice writes both, so the lambda captures this rather than a single field reference.
    choice(
        form, QStringLiteral("軸の太さ"), AxisWidthCaptions(), AxisWidthItem(values_.AxisStyle, p.FAxisWidth),
        [this](int item) {
            values_.AxisStyle = std::uint8_t(AxisStyleOfItem(item));
            values_.plane.FAxisWidth = std::uint8_t(AxisWidthOfItem(item));
        },
        AxisWidthPictures());
    // The stored colour number is clamped to 0..1 before use as the index.
    choice(
        form, QStringLiteral("軸の色"), AxisColourCaptions(), std::clamp(int(o.MeshColorNo), 0, 1),
        [&o](int item) { o.MeshColorNo = item; }, AxisColourPictures());
    number(form, QStringLiteral("目盛の文字の大きさ"), 1, kMaxFontHeight, o.FontHeight,
           [&o](int value) { o.FontHeight = value; });
    // The two symbol boxes share one labelled row; the stretch keeps them to the left.
    auto* marks = new QHBoxLayout;
    marks->addWidget(check(QStringLiteral("° "), o.DegreeFont, [&o](bool on) { o.DegreeFont = on; }));
    marks->addWidget(check(QStringLiteral("i "), o.iFont, [&o](bool on) { o.iFont = on; }));
    marks->addStretch();
    form->addRow(QStringLiteral("数値の記号"), marks);
    form->addRow(axisPartsBox(QStringLiteral("x軸"), values_.x));
    form->addRow(axisPartsBox(QStringLiteral("y軸"), values_.y));
    return Page(form);
}

// Commits the edited copy before closing, so the controller already holds the change when exec
// returns.
void OptionsDialog::accept() {
    CommitOptionValues(controller_, values_);
    QDialog::accept();
}

// Runs the dialog modally on the stack; any commit happens inside accept, so the caller has
// nothing to read back.
void ShowOptionsDialog(DocumentController& controller, QWidget* parent) {
    OptionsDialog dialog(controller, parent);
    dialog.exec();
}

} // namespace veltar
